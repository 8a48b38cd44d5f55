/*
 * Binds the card widgets of one shop tab, decides which of them show, and keeps the free-diamond
 * block and its countdown running while the tab is open. SetExCom and CloseExCom form a pair
 * guarded by isShow, so a repeated call of either does nothing. Refresh redraws every card and the
 * free block and ends in Relayout, because showing or hiding a card changes the content height the
 * jump button is judged by. Between opening and closing, a purchase message can retire the ad-free
 * card without a full refresh.
 */
#include "screens/shop/ExComShopNewTable2.h"

#include <string>

#include "data/offers/AdFreeManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "framework/BattleMsg.h"
#include "ui/widgets/ExComParts.h"

namespace {

constexpr const char* CardPath = "ScrollView/Viewport/Content/Card/";

// A slot is a position in MonthlyCardIDList; with a list of three ids, slot 3 gives -1 instead of
// reading past the end.
int CardIdAt(int slot) {
    const std::vector<int>& ids = MonthlyCardManager::Instance().MonthlyCardIDList;
    return slot >= 0 && static_cast<std::size_t>(slot) < ids.size() ? ids[static_cast<std::size_t>(slot)] : -1;
}

}  // namespace

ExComShopNewTable2::ExComShopNewTable2(engine::UiRect* root) : NewShopTab(root) {
    for (int i = 0; i < CardSlots; ++i)
        exCom_MonthlyCardArray[i] =
            ExComParts::Wrap<ExComMonthlyCard>(root, std::string(CardPath) + "ExCom_MonthlyCard (" + std::to_string(i) + ")");
    exCom_ADCard = ExComParts::Wrap<ExComADCard>(root, std::string(CardPath) + "ExCom_ADCard");
}

// Closing here, while the card widgets still exist, closes them too; the base destructor's own
// stops then find nothing left to undo.
ExComShopNewTable2::~ExComShopNewTable2() {
    // A screen still open when the game ends outlives the managers.
    if (MsgManager::HasInstance()) CloseExCom();
}

void ExComShopNewTable2::SetExCom(const NuvoFramework::UI::Base::ShowArgs& args) {
    if (isShow) return;
    isShow = true;
    ExComParts::Show(recTrans, true);
    // Opened before the scroll, because the jump button asks Claimable, which is false for a block
    // that is not open.
    freeGem.Open(FreeGemBlock::Second());
    OpenScroll(args);
    Refresh();
    // With the privilege already held there is no ad-free card to retire, so the tab does not
    // listen.
    if (!AdFreeManager::Instance().HasFreeAdPrivilege()) ListenPurchase(true);
    StartTick();
}

void ExComShopNewTable2::Refresh() {
    for (int i = 0; i < CardSlots; ++i) RefreshCardSlot(i);
    RefreshADCard();
    freeGem.Draw();
    Relayout();
}

// A closed feature hides the slot whatever else holds. With the feature open, the hide flag counts
// only while IsCanBuy is true. A hidden slot is not bound again, and its widget is released in
// CloseExCom.
void ExComShopNewTable2::RefreshCardSlot(int slot) {
    ExComMonthlyCard* card = exCom_MonthlyCardArray[static_cast<std::size_t>(slot)].get();
    if (!card) return;
    const MonthlyCardManager& cards = MonthlyCardManager::Instance();
    const int id = CardIdAt(slot);
    // A kind the server hides stays on show for whoever holds a running card of it.
    const bool shown = cards.IsFuncOpenCard(slot) && (!cards.IsSeverConfigHide(slot) || !cards.IsCanBuy(id));
    ExComParts::Show(card->recTrans, shown);
    if (shown) card->SetExCom(id, nullptr);
}

// Unlike the other slots, this one never asks the server's hide flag.
void ExComShopNewTable2::RefreshADCard() {
    if (!exCom_ADCard) return;
    const bool shown =
        !AdFreeManager::Instance().HasFreeAdPrivilege() && MonthlyCardManager::Instance().IsFuncOpenCard(ADCardSlot);
    ExComParts::Show(exCom_ADCard->recTrans, shown);
    if (shown) exCom_ADCard->SetExCom(CardIdAt(ADCardSlot), nullptr);
}

// Runs for a purchase of any product, so it returns, still listening, until the privilege is
// there.
void ExComShopNewTable2::OnIAPPurchased(MsgArgs*) {
    if (!AdFreeManager::Instance().HasFreeAdPrivilege()) return;
    if (exCom_ADCard) ExComParts::Show(exCom_ADCard->recTrans, false);
    // The ad-free purchase moves the lifetime slot to its bought card.
    RefreshCardSlot(2);
    Relayout();
    ListenPurchase(false);
}

// Unregistering first keeps a second call with true from registering the handler twice.
void ExComShopNewTable2::ListenPurchase(bool on) {
    if (listeningPurchase_) MsgManager::Instance().UnRegister(BattleMsg::IAPPurchased, purchased_);
    listeningPurchase_ = on;
    if (on) MsgManager::Instance().Register(BattleMsg::IAPPurchased, purchased_);
}

void ExComShopNewTable2::CloseExCom() {
    if (!isShow) return;
    isShow = false;
    freeGem.Close();
    StopTick();
    CloseScroll();
    for (auto& card : exCom_MonthlyCardArray)
        if (card) card->CloseExCom();
    ExComParts::Show(recTrans, false);
    if (exCom_ADCard) exCom_ADCard->CloseExCom();
    ListenPurchase(false);
}
