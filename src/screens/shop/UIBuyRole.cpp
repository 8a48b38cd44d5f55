/*
 * Shows one of two panels depending on whether the player's diamonds cover the price of a draw.
 * FindMember looks up the widgets, OnAwake wires the buttons that were found, and OnShow picks the
 * panel. Each click handler closes the pop-up first and only then moves on to its destination.
 */
#include "screens/shop/UIBuyRole.h"

#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

void UIBuyRole::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    button_Return = Child<engine::Button>(root, "Image/Button_Return");
    recTrans_Shop = ChildRect(root, "Image/_Shop");
    button_GotoShopBtn = Child<engine::Button>(root, "Image/_Shop/GotoShopBtn");
    recTrans_Recruit = ChildRect(root, "Image/_Recruit");
    button_GotoRecruitBtn = Child<engine::Button>(root, "Image/_Recruit/GotoRecruitBtn");
}

void UIBuyRole::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuyRole::OnClickReturn);
    if (button_GotoShopBtn) button_GotoShopBtn->onClick().AddListener(this, &UIBuyRole::OnClickShop);
    if (button_GotoRecruitBtn) button_GotoRecruitBtn->onClick().AddListener(this, &UIBuyRole::OnClickRecruit);
}

void UIBuyRole::OnShow(const ShowArgs&) {
    // The comparison is inclusive: at a price of 300, a player with 300 diamonds gets the recruit
    // panel and one with 299 the shop panel.
    const bool canDraw = ItemManager::Instance().Diamonds() >= CommonData::Current().RecruitOneDam;
    ExComParts::Show(recTrans_Shop, !canDraw);
    ExComParts::Show(recTrans_Recruit, canDraw);
}

void UIBuyRole::OnClickReturn() { ShopPopups::Close(Path); }

void UIBuyRole::OnClickShop() {
    ShopPopups::Close(Path);
    ShopPopups::OpenNewShop();
}

void UIBuyRole::OnClickRecruit() {
    ShopPopups::Close(Path);
    // The tab change is asked for by broadcast, with the tab index as the one argument, so this
    // screen needs no pointer to the menu.
    MsgArgs tab(MsgArgs::Array{RecruitTab});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &tab);
}
