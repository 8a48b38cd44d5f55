#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The passive skill just learned, with the role's model. Shown with [0] `int` role,
/// [1] `int` passive skill by the role manager; closing it broadcasts
/// `PassiveSkillUpgradeUIShow` [skill], on which the slots of a role screen play.
class UIPassiveSkillConfirm : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_PassiveSkillConfirm";
    static constexpr const char* TitleSprite = "Img_PassiveSkill004";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int roleID = 0;
    int passiveID = 0;
    engine::Ref<engine::SceneObject> model;

    engine::Ref<engine::UiRect> recTrans_RoleRoot;
    engine::Ref<engine::Image> image_Title;
    engine::Ref<engine::Text> text_SkillName;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickExit();
};
