/*
 * Runs the defeat screen: it finds the nodes, binds the buttons, plays the sound and animation,
 * and leaves by one shared route. Each button handler passes its tab to ExitTo, which calls
 * OnClickExit to close this screen and bring up the HUD and the hub, then broadcasts the tab. A
 * derived mode supplies only the hub path.
 */
#include "screens/battle/InstanceResultFail.h"

#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void InstanceResultFail::FindMember() {
    ResultScreenParts::SetUIType(*this);
    engine::Transform* root = RootAniTrans();
    openAni = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    button_Sure = ExComParts::Child<engine::Button>(root, "Button_Sure");
    image_fail = ExComParts::Child<engine::Image>(root, "Image_BG1/Image_fail");
    exitButton_Build = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Build");
    exitButton_Char = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Char");
    exitButton_Shop = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Shop");
    // Logs one message whichever node is missing and carries on, so later code has to cope with
    // null members. openAni is not part of the check, and its users test it themselves.
    if (!(button_Sure && image_fail && exitButton_Build && exitButton_Char && exitButton_Shop))
        Log::Error(AssetsName() + ": the template lacks a node the screen needs", LogColor::red);
}

void InstanceResultFail::OnAwake() {
    // Skips a missing button, so a template that lacks one still gets the others bound.
    const auto bind = [this](const engine::Ref<engine::Button>& b, void (InstanceResultFail::*fn)()) {
        if (b) b->onClick().AddListener(this, fn);
    };
    bind(button_Sure, &InstanceResultFail::OnClickSure);
    bind(exitButton_Build, &InstanceResultFail::OnClickBuild);
    bind(exitButton_Char, &InstanceResultFail::OnClickChar);
    bind(exitButton_Shop, &InstanceResultFail::OnClickShop);
}

void InstanceResultFail::OnShow(const ShowArgs&) {
    AudioManager::Instance()->PlaySoloSE("bg_Lose", 1);
    if (openAni) openAni->Play("Anim_ResultFail");
    // Evaluated on each show, so a feature opened since the last defeat brings the button up the
    // next time.
    ExComParts::Show(exitButton_Shop, OpenFuncManager::Instance().IsFuncOpen(shopFuncID));
    IconSprites::SetByLang(image_fail.get(), "Gameover_icon_flad");
}

void InstanceResultFail::OnClose() {
    if (openAni) openAni->Play("Empty");
}

void InstanceResultFail::OnClickExit() {
    UIManager::Instance().Close(AssetsName(), false, false);
    ResultScreenParts::ShowHud();
    ResultScreenParts::ShowHub(HubPath());
}

// For OnClickChar the order is: close this screen, show the HUD, show the tab bar, show the hub,
// then broadcast Role.
void InstanceResultFail::ExitTo(int tab) {
    OnClickExit();
    ResultScreenParts::SelectTab(tab);
}

void InstanceResultFail::OnClickSure() { ExitTo(MainMenuBtsTP::Board); }
void InstanceResultFail::OnClickBuild() { ExitTo(MainMenuBtsTP::Tower); }
void InstanceResultFail::OnClickChar() { ExitTo(MainMenuBtsTP::Role); }
void InstanceResultFail::OnClickShop() { ExitTo(MainMenuBtsTP::Recruit); }
