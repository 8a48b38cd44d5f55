/*
 * Gives the player the ways out of a lost expedition battle. OnShow keeps the callback it is
 * given, and each button passes through OnClickExit, which runs it at most once per showing and
 * closes the pop-up. The three tab buttons carry on in ExitTo, which closes the map screen too and
 * then opens the main menu on the chosen tab.
 */
#include "screens/instances/expedition/UIExpeditionInstanceFail.h"

#include <any>
#include <utility>

#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIExpeditionInstanceFail::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    using ExComParts::Child;
    button_Sure = Child<engine::Button>(root, "Image_BG/Button_Sure");
    button_ExitButton_Build = Child<engine::Button>(root, "Image_BG/Content/ExitButton_Build");
    button_ExitButton_Char = Child<engine::Button>(root, "Image_BG/Content/ExitButton_Char");
    button_ExitButton_Shop = Child<engine::Button>(root, "Image_BG/Content/ExitButton_Shop");
    if (!button_Sure || !button_ExitButton_Build || !button_ExitButton_Char || !button_ExitButton_Shop)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceFail::OnAwake() {
    using Self = UIExpeditionInstanceFail;
    if (button_Sure) button_Sure->onClick().AddListener(this, &Self::OnClickExit);
    if (button_ExitButton_Build) button_ExitButton_Build->onClick().AddListener(this, &Self::OnClickBuild);
    if (button_ExitButton_Char) button_ExitButton_Char->onClick().AddListener(this, &Self::OnClickChar);
    if (button_ExitButton_Shop) button_ExitButton_Shop->onClick().AddListener(this, &Self::OnClickShop);
}

void UIExpeditionInstanceFail::OnShow(const ShowArgs& args) {
    const auto* callBack = args.empty() ? nullptr : std::any_cast<std::function<void()>>(&args[0]);
    // any_cast matches the exact type only: a bare lambda stored in the argument would give null,
    // and the pop-up would then close without calling anything.
    m_callBack = callBack ? *callBack : nullptr;
}

void UIExpeditionInstanceFail::OnClose() { m_callBack = nullptr; }

void UIExpeditionInstanceFail::OnClickExit() {
    // Dropped before the call: a second tap during the close does not walk the map back twice.
    std::function<void()> callBack = std::exchange(m_callBack, nullptr);
    if (callBack) callBack();
    UIManager::Instance().Close(AssetsName());
}

void UIExpeditionInstanceFail::ExitTo(int tab) {
    // Runs the callback while the map screen has not yet been told to close.
    OnClickExit();
    // The menu opens from the close callback, when ExitTo may already have returned, so tab is
    // captured by value.
    UIManager::Instance().Close(MapMainPath, false, true, false, [tab] {
        UIManager::Instance().ShowOrLog(MainMenuBtnsPath, "UIExpeditionInstanceFail");
        MsgArgs args(MsgArgs::Array{tab});
        // Sent after the menu is shown, so that it can react to the message. args lives on the
        // stack, so listeners may use the pointer only during the broadcast.
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
    });
}

void UIExpeditionInstanceFail::OnClickBuild() { ExitTo(MainMenuBtsTP::Tower); }
void UIExpeditionInstanceFail::OnClickChar() { ExitTo(MainMenuBtsTP::Role); }
void UIExpeditionInstanceFail::OnClickShop() { ExitTo(MainMenuBtsTP::Recruit); }
