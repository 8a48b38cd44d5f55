#pragma once
#include <string>

#include "screens/battle/SkillBarScreen.h"
#include "screens/battle/debuff/ExComDebuffSkill.h"
#include "ui/core/ScreenRegistration.h"

/// The debuff instance's bar of six `ExComDebuffSkill` buttons, over the same node
/// names as the main bar's, so the tutorial's button paths reach both.
class UIDebuffInstanceScene : public SkillBarScreen {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceScene";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    UIDebuffInstanceScene() : SkillBarScreen(&SkillButtonRow::Make<ExComDebuffSkill>, "ExCom_Skill (") {}
    ExComDebuffSkill* Button(int i) const { return static_cast<ExComDebuffSkill*>(ButtonCore(i)); }
};
