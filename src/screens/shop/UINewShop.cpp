/*
 * Runs a shop screen whose two toggles act as tabs: turning one on closes the other tab's content,
 * opens its own and switches the other toggle off. OnShow parks its arguments in argsToTable
 * before turning a toggle on, and the handler takes them from there, so they reach just the first
 * tab opened. Red dots are set at each showing and again on every ShopGoodsRedRefresh message
 * until the screen closes.
 */
#include "screens/shop/UINewShop.h"

#include "data/account/AccountManager.h"
#include "data/items/ItemManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "framework/BattleMsg.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/shop/ShopPopups.h"
#include "ui/core/HudState.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;
using NuvoFramework::Persistent::AccountManager;

UINewShop::~UINewShop() {
    // redRefresh_ is bound to this object, so it must not stay registered after destruction.
    // HasInstance covers a message manager that is already gone.
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ShopGoodsRedRefresh, redRefresh_);
}

void UINewShop::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    exCom_ShopNewTable1 = ExComParts::Wrap<ExComShopNewTable1>(root, "ExCom_ShopNewTable1");
    exCom_ShopNewTable2 = ExComParts::Wrap<ExComShopNewTable2>(root, "ExCom_ShopNewTable2");
    toggle_Table1 = Child<engine::Toggle>(root, "Groud/Table1");
    toggle_Table2 = Child<engine::Toggle>(root, "Groud/Table2");
    recTrans_red1 = ChildRect(root, "Groud/Table1/_red1");
    recTrans_red2 = ChildRect(root, "Groud/Table2/_red2");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UINewShop::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UINewShop::OnClickReturn);
    // Both toggles are cleared silently before the listeners are added, so OnShow's SetIsOn(true)
    // is a real change from off to on.
    for (auto* toggle : {toggle_Table1.get(), toggle_Table2.get()})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (toggle_Table1) toggle_Table1->onValueChanged().AddListener([this](bool on) { OnTable1(on); });
    if (toggle_Table2) toggle_Table2->onValueChanged().AddListener([this](bool on) { OnTable2(on); });
}

void UINewShop::OnTable1(bool on) {
    if (!on) return;
    if (exCom_ShopNewTable2) exCom_ShopNewTable2->CloseExCom();
    // Taking the arguments empties argsToTable, so a later tab switch passes an empty list and
    // does not repeat the requested scroll position.
    const ShowArgs args = std::exchange(argsToTable, {});
    if (exCom_ShopNewTable1) exCom_ShopNewTable1->SetExCom(args);
    // This calls OnTable2 with false, which returns at once, so the two handlers do not keep
    // calling each other.
    if (toggle_Table2) toggle_Table2->SetIsOn(false);
}

void UINewShop::OnTable2(bool on) {
    if (!on) return;
    if (exCom_ShopNewTable1) exCom_ShopNewTable1->CloseExCom();
    const ShowArgs args = std::exchange(argsToTable, {});
    if (exCom_ShopNewTable2) exCom_ShopNewTable2->SetExCom(args);
    if (toggle_Table1) toggle_Table1->SetIsOn(false);
}

void UINewShop::OnShow(const ShowArgs& args) {
    // Must come first: the tab choice below reads the dots' active state.
    SetRedDots();
    argsToTable = args;
    SDKHelper::Instance().Dot(DotID::OpenShop);
    // The second tab opens first only when arguments were given, dot 1 is off and dot 2 is on.
    // With no arguments the first tab opens whatever the dots say.
    const bool secondOnly = !args.empty() && recTrans_red1 && !recTrans_red1->gameObject()->IsActiveSelf() &&
                            recTrans_red2 && recTrans_red2->gameObject()->IsActiveSelf();
    engine::Toggle* first = secondOnly ? toggle_Table2.get() : toggle_Table1.get();
    if (first) first->SetIsOn(true);
    // Unregistering first keeps the handler registered once even if the screen is shown again
    // without a close.
    MsgManager::Instance().UnRegister(BattleMsg::ShopGoodsRedRefresh, redRefresh_);
    MsgManager::Instance().Register(BattleMsg::ShopGoodsRedRefresh, redRefresh_);
}

void UINewShop::SetRedDots(MsgArgs*) {
    AccountManager& account = AccountManager::Instance();
    ExComParts::Show(recTrans_red1, account.CanClaimFreeDiamond());
    ExComParts::Show(recTrans_red2, MonthlyCardManager::Instance().IsMainRed() || account.CanClaimFreeDiamond2());
}

void UINewShop::OnClose() {
    for (auto* toggle : {toggle_Table1.get(), toggle_Table2.get()})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (exCom_ShopNewTable1) exCom_ShopNewTable1->CloseExCom();
    if (exCom_ShopNewTable2) exCom_ShopNewTable2->CloseExCom();
    MsgManager::Instance().UnRegister(BattleMsg::ShopGoodsRedRefresh, redRefresh_);
}

void UINewShop::OnClickReturn() {
    ShopPopups::Close(Path);
    HudState::Send({4, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
}
