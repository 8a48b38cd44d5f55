/*
 * Runs the defeat pop-up, whose four buttons all lead back to the main menu but to different tabs.
 * FindMember looks the nodes up, OnAwake connects the buttons, and OnShow starts the sound and the
 * animation and decides whether the shop button is visible. Each button handler passes its tab to
 * ExitToTab, which swaps the screens through OnClickExit and then broadcasts the tab.
 */
#include "screens/battle/UIMainResultFail.h"

#include "data/account/OpenFuncManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
constexpr const char* LoseSound = "bg_Lose";

void OpenScreen(const std::string& path) {
    UIManager::Instance().ShowOrLog(path, "UIMainResultFail");
}

}  // namespace

void UIMainResultFail::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
}

void UIMainResultFail::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    // Without a root the animator stays null; OnShow and OnClose test it before they play a state.
    openAni = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    button_Sure = ExComParts::Child<engine::Button>(root, "Button_Sure");
    image_fail = ExComParts::Child<engine::Image>(root, "Image_BG1/Image_fail");
    button_Build = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Build");
    button_Char = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Char");
    button_Shop = ExComParts::Child<engine::Button>(root, "Image_BG1/Content/ExitButton_Shop");
    // Only the buttons are checked here. A missing one is logged and the screen carries on,
    // because OnAwake skips null buttons.
    if (!button_Sure || !button_Build || !button_Char || !button_Shop)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMainResultFail::OnAwake() {
    auto bind = [this](const engine::Ref<engine::Button>& button, void (UIMainResultFail::*handler)()) {
        if (button) button->onClick().AddListener(this, handler);
    };
    bind(button_Sure, &UIMainResultFail::OnClickSure);
    bind(button_Build, &UIMainResultFail::OnClickBuild);
    bind(button_Char, &UIMainResultFail::OnClickChar);
    bind(button_Shop, &UIMainResultFail::OnClickShop);
}

void UIMainResultFail::OnShow(const ShowArgs&) {
    AudioManager::Instance()->PlaySoloSE(LoseSound, 1);
    if (openAni) openAni->Play("Anim_ResultFail");
    // Asked again on every show, so a feature unlocked between two defeats brings its button with
    // the next one.
    ExComParts::Show(button_Shop, OpenFuncManager::Instance().IsFuncOpen(shopFuncID));
    IconSprites::SetByLang(image_fail.get(), "Gameover_icon_flad");
}

void UIMainResultFail::OnClose() {
    if (openAni) openAni->Play("Empty");
}

void UIMainResultFail::OnClickExit() {
    UIManager::Instance().Close(Path, false, false, false);
    OpenScreen(HudPath);
    HudState::Send({HudAnchor::MiddleCenter, false, ItemManager::COIN, ItemManager::BRICK, ItemManager::DIAMONDS,
                    ItemManager::WOOD});
    OpenScreen(MainMenuBtnsPath);
}

// The order matters to listeners: the menu is opened first and the tab message goes out last. The
// arguments live on this stack frame and are passed by address, so a listener must not keep the
// pointer after Broadcast returns.
void UIMainResultFail::ExitToTab(int tab) {
    OnClickExit();
    MsgArgs args(MsgArgs::Array{tab});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
}

void UIMainResultFail::OnClickSure() { ExitToTab(MainMenuBtsTP::Board); }
void UIMainResultFail::OnClickBuild() { ExitToTab(MainMenuBtsTP::Tower); }
void UIMainResultFail::OnClickChar() { ExitToTab(MainMenuBtsTP::Role); }
void UIMainResultFail::OnClickShop() { ExitToTab(MainMenuBtsTP::Recruit); }
