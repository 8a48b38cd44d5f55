#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"

/// What the side modes' defeat screens share: they record nothing and lead back to the
/// mode's hub above the main menu's tab bar, with the tab their button names. Main
/// thread only.
class InstanceResultFail : public NuvoFramework::HotFix::BaseUI {
public:
    /// The feature that shows the shop button.
    static constexpr int shopFuncID = 111;

    engine::Ref<engine::Animator> openAni;
    engine::Ref<engine::Button> button_Sure;
    engine::Ref<engine::Image> image_fail;
    engine::Ref<engine::Button> exitButton_Build;
    engine::Ref<engine::Button> exitButton_Char;
    engine::Ref<engine::Button> exitButton_Shop;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickSure();
    void OnClickBuild();
    void OnClickChar();
    void OnClickShop();
    void OnClickExit();

protected:
    /// The hub every button leads back to.
    virtual const char* HubPath() const = 0;

private:
    void ExitTo(int tab);
};
