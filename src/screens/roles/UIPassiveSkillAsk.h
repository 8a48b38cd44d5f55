#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "screens/roles/PassiveSkillPayPopup.h"
#include "ui/core/ScreenRegistration.h"

/// The reminder after the player left the passive-skill offer: both ways to learn the
/// skill again, and a toggle that keeps further reminders away for the rest of the day.
/// Shown with [0] `int` role.
class UIPassiveSkillAsk : public PassiveSkillPayPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_PassiveSkillAsk";
    static constexpr const char* TitleSprite = "Img_PassiveSkill003";
    static constexpr const char* AskKey = "UIPassiveSkillAsk";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Toggle> toggle_No;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickExit();

protected:
    const char* PopupPath() const override { return Path; }
    DotID DiamondReason() const override { return DotID::PassiveSkillAsk; }
};
