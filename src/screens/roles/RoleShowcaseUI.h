#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/HotFix/BaseUI.h"

/// What the role model showcases share: the role shown, its model on the stage under
/// `recTrans_char`, the return button, and the opening that places the model. Main
/// thread only.
class RoleShowcaseUI : public NuvoFramework::HotFix::BaseUI {
public:
    int roleID = 0;
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::UiRect> recTrans_char;
    engine::Ref<engine::Button> button_Return;

protected:
    /// Opens the showcase at `path` as `RoleScreenParts::OpenShowcase` does and takes the
    /// role of [0]; false when it closed for want of arguments.
    bool OpenRole(const char* path, const NuvoFramework::UI::Base::ShowArgs& args);
};

/// The growth showcases: the role's title, its main skill, its attack and the next
/// level's gain, and a follow-up of [1] that runs once when the showcase closes.
class RoleGrowthShowcaseUI : public RoleShowcaseUI {
public:
    std::function<void()> callBack;
    engine::Ref<engine::Image> image_NameGrade;
    RoleScreenParts::MainSkillBlock skillInfo;
    engine::Ref<engine::Text> text_Attack;
    engine::Ref<engine::Text> text_AddAttack;

protected:
    /// `OpenRole`, then the follow-up of [1] (none when absent).
    bool OpenGrowth(const char* path, const NuvoFramework::UI::Base::ShowArgs& args);
    /// The main skill at `star`, the title sprite `titleSprite` and the attack gain.
    void ShowGrowth(int star, const char* titleSprite);
    /// Runs the follow-up once and forgets it.
    void RunFollowUp();
};
