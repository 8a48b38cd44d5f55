/*
 * Opens the shared bars and the hub through the UI manager and tells them what to display by
 * broadcasts. The functions keep no state, and each of them can be called alone.
 */
#include "screens/battle/charfrag/CharFragResultParts.h"

#include "data/ItemManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "ui/UIManager.h"

namespace CharFragResultParts {

void SetUIType(NuvoFramework::HotFix::BaseUI& ui) {
    using namespace NuvoFramework::UI::Base;
    ui.CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    ui.CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    ui.CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    ui.SetFlag(UIFlag::Normal);
    ui.SetUseLowFrame(false);
}

void ShowHud() {
    UIManager::Instance().ShowOrLog(HudPath, "CharFragResult");
    // The arguments go by position: alignment, a false flag, then the item ids in the order they
    // are listed.
    MsgArgs bar(MsgArgs::Array{engine::TextAlignment::MiddleCenter, false, ItemManager::COIN, ItemManager::BRICK,
                               ItemManager::DIAMONDS, ItemManager::WOOD});
    // `bar` lives on this stack frame, so its address is good only while the broadcast runs.
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &bar);
}

void SelectTab(int tab) {
    MsgArgs args(MsgArgs::Array{tab});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
}

void ShowHub() {
    // The tab bar goes first so that the hub, shown second, comes above it.
    UIManager::Instance().ShowOrLog(MainMenuBtnsPath, "CharFragResult");
    UIManager::Instance().ShowOrLog(HubPath, "CharFragResult");
}

}  // namespace CharFragResultParts
