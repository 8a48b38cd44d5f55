#pragma once
#include <array>
#include <string>

#include "screens/battle/ExComSkill.h"
#include "screens/battle/SkillBarScreen.h"
#include "ui/core/ScreenRegistration.h"

/// The expedition battle's bar of six main-battle `ExComSkill` buttons, on the fixed
/// layer, over nodes named "_Skill (i)".
class UIExpeditionInstanceScene : public SkillBarScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceScene";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The six button roots, null where the template lacks one.
    std::array<engine::Ref<engine::UiRect>, SkillButtonRow::ButtonCount> recTrans_SkillArray;

    UIExpeditionInstanceScene() : SkillBarScreen(&SkillButtonRow::Make<ExComSkill>, "_Skill (") {}
    ExComSkill* Button(int i) const { return static_cast<ExComSkill*>(ButtonCore(i)); }

    void FindMember() override;
};
