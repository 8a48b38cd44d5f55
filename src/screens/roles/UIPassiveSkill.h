#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/roles/PassiveSkillPayPopup.h"
#include "ui/core/ScreenRegistration.h"

/// The offer of a role's current passive skill, learned by watching an advert (only for
/// a skill not yet learned) or with diamonds. Shown with [0] `int` role by the role
/// manager. Leaving without learning opens the reminder, at most once a day after the
/// player ticked it away.
class UIPassiveSkill : public PassiveSkillPayPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_PassiveSkill";
    static constexpr const char* TitleSprite = "Img_PassiveSkill002";
    static constexpr const char* AskKey = "UIPassiveSkillAsk";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int passiveID = 0;
    engine::Ref<engine::Image> image_IconSkill;
    engine::Ref<engine::Text> text_SkillName;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Button> button_Exite;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickExit();

protected:
    const char* PopupPath() const override { return Path; }
    DotID DiamondReason() const override { return DotID::PassiveSkill; }
};
