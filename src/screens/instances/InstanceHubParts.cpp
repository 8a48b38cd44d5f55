/*
 * Binds and drives the widgets the instance hubs have in common. A hub calls `Bind` on its panes
 * and role panel first; `RolePanel::Awake` then gathers the tweens below the bound node, which
 * `Open` plays.
 */
#include "screens/instances/InstanceHubParts.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/CSExtention.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

namespace InstanceHubParts {

void SetPopUpType(NuvoFramework::HotFix::BaseUI& ui, UIFlag flag) {
    using namespace NuvoFramework::UI::Base;
    // The full name is needed: a bare `SetPopUpType` would find this namespace's own function
    // first, which takes no transparency kind.
    NuvoFramework::UI::Base::SetPopUpType(ui, UITransparentEnum::NoPenetratingMiddle, flag);
}

void Leave(const std::string& hubPath) {
    UIManager::Instance().ShowOrLog(HudPath, "InstanceHubParts");
    UIManager::Instance().Close(hubPath, false, true);
}

// With `n` 2 the root is "_Contents/_Content (2)", and the other nodes are sought below it. Nodes
// that were found stay bound even when the result is false.
bool StagePane::Bind(engine::Transform* hubRoot, int n) {
    root = ExComParts::ChildRect(hubRoot, "_Contents/_Content (" + std::to_string(n) + ")");
    engine::UiRect* r = root.get();
    text_Stage_Name = ExComParts::Child<engine::Text>(r, "Image_Bg/Text_Stage_Name");
    image_Stage_Bg = ExComParts::Child<engine::Image>(r, "Image_Bg/Image_Stage_Bg_Mask/Image_Stage_Bg");
    stage_Lock = ExComParts::ChildRect(r, "Image_Bg/Image_Stage_Bg_Mask/_Stage_Lock");
    return root && text_Stage_Name && image_Stage_Bg && stage_Lock;
}

void StagePane::ShowHead(const std::string& name, engine::Sprite* background, bool unlocked) {
    if (text_Stage_Name) text_Stage_Name->SetText(name);
    if (image_Stage_Bg) {
        image_Stage_Bg->SetOverrideSprite(background);
        CSExtention::SetGray(image_Stage_Bg.get(), unlocked);
    }
    ExComParts::Show(stage_Lock, !unlocked);
}

bool RolePanel::Bind(engine::Transform* root) {
    role = ExComParts::ChildRect(root, "_Role");
    button_Switch = ExComParts::Child<engine::Button>(role.get(), "Button_Switch");
    button_OfflineReturn = ExComParts::Child<engine::Button>(role.get(), "Button_OfflineReturn");
    return role && button_Switch && button_OfflineReturn;
}

void RolePanel::Awake() {
    if (role) m_roleAnis = AnimationManager::GetAllAnim(role->gameObject());
}

// The flag and the return button change at once; without `playAnimation` the panel itself does not
// slide.
void RolePanel::Open(bool isOpen, bool playAnimation) {
    m_isOpenRoleArray = isOpen;
    ExComParts::Show(button_OfflineReturn, isOpen);
    if (playAnimation) AnimationManager::Restart(m_roleAnis, isOpen ? "openRoleArray" : "closeRoleArray");
}

void RolePanel::Reset() {
    if (role) role->SetAnchorPosition({0, 0});
}

// The first redraw comes after a second, not at once. Frames of 0.4 s gather 0.4, 0.8, 1.2 and
// then redraw; the extra 0.2 is dropped, and a single 3 s frame redraws once. A redraw should
// therefore read the clock rather than count calls. The tick holds `this`, so the ticker must stay
// in place while it runs.
void SecondTicker::Start(std::function<void()> redraw) {
    curTime = 0;
    redraw_ = std::move(redraw);
    tick_.Start([this] {
        curTime += engine::Time::deltaTime();
        if (curTime < 1) return;
        curTime = 0;
        if (redraw_) redraw_();
    });
}

}  // namespace InstanceHubParts
