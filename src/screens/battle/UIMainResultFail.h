#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The pop-up of a lost main stage. A defeat changes nothing in the player's data; the
/// screen leads back to the main menu, on the home tab or on one of the tabs where the
/// line-up grows stronger. Created once, shown again for every defeat. Main thread only.
class UIMainResultFail : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_MainResultFail";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The feature that shows the recruit shortcut.
    int shopFuncID = 111;
    engine::Ref<engine::Animator> openAni;
    engine::Ref<engine::Button> button_Sure;
    engine::Ref<engine::Image> image_fail;
    engine::Ref<engine::Button> button_Build;
    engine::Ref<engine::Button> button_Char;
    engine::Ref<engine::Button> button_Shop;

    void FindMember() override;
    void OnAwake() override;
    /// Its arguments are ignored.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// The common way back: the top bar and the main menu over a closed screen.
    void OnClickExit();
    void OnClickSure();
    void OnClickBuild();
    void OnClickChar();
    void OnClickShop();

private:
    void SetUIType();
    void ExitToTab(int tab);
};
