/*
 * Drives a monthly card widget from binding to closing. SetExCom binds a card, draws it and
 * subscribes to the messages that can change it; these lead back to OnRefreshMonthlyCard, which
 * reads the row, products, discount and held card again. RefreshSalesState then sets up the sales
 * part, where ArmBuyButton connects the buy button to OnPurchaseResult. A tick keeps the discount
 * countdown moving, and CloseExCom drops the data and unsubscribes.
 */
#include "ui/widgets/ExComCard.h"

#include <algorithm>
#include <utility>

#include "config/MonthlyCardConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/cells/ElementMonthlyCardComBuff.h"
#include "ui/widgets/ExComBuyBtn.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixFill.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/UIState.h"

namespace {

// Null when the id is not in the product table, which callers must allow for.
IapManager::ProductPtr ProductById(int id) {
    const IapManager::ProductPtr* p = IapManager::Instance().ProductsDic().TryGet(id);
    return p ? *p : nullptr;
}

}  // namespace

ExComCard::ExComCard(engine::UiRect* root) : recTrans(root) {
    // Without a root the child references stay empty, and the drawing code checks them before use.
    if (!root) return;
    uiState = root->gameObject()->GetComponent<UIState>();
    text_Name = ExComParts::Child<engine::Text>(root, "Text_Name");
    recTrans_Value = ExComParts::ChildRect(root, "_Value");
    text_Value = ExComParts::Child<engine::Text>(root, "_Value/Text_Value");
    recTrans_Discount = ExComParts::ChildRect(root, "_Discount");
    text_ActiveOffTime = ExComParts::Child<engine::Text>(root, "_Discount/Text_ActiveOffTime");
    recTrans_Buff = ExComParts::ChildRect(root, "_Buff");
    loop_Buff = ExComParts::Child<RondixVerticalRect>(root, "_Buff/Scroll View");
    exCom_BuyBtn = ExComParts::Wrap<ExComBuyBtn>(root, "ExCom_BuyBtn");
}

ExComCard::~ExComCard() { Subscribe(false); }

void ExComCard::Bind(int id, std::function<void()> cb) {
    cardID = id;
    callBack = std::move(cb);
    // Data of the card shown before is dropped here, so nothing of it survives if the new id has
    // no row.
    cardData.reset();
    orIapProduct = product = nullptr;
    cardConfig = MonthlyCardConfig::GetConfigByID(id);
}

void ExComCard::SetExCom(int id, std::function<void()> cb) {
    Bind(id, std::move(cb));
    // Drawn once directly, since the subscriptions only report later changes.
    OnRefreshMonthlyCard();
    Subscribe(true);
}

void ExComCard::CloseExCom() {
    // From here on a refresh finds no row and returns at once.
    cardID = -1;
    callBack = nullptr;
    cardData.reset();
    orIapProduct = product = nullptr;
    activity = nullptr;
    ClearLists();
    if (exCom_BuyBtn) exCom_BuyBtn->CloseExCom();
    Subscribe(false);
}

void ExComCard::ClearLists() {
    if (loop_Buff) loop_Buff->ClearCells();
}

void ExComCard::Subscribe(bool on) {
    // Makes repeated calls harmless: a second SetExCom keeps the one registration, and the
    // destructor may follow CloseExCom.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        tick_.Start([this] { Tick(); });
        MsgManager::Instance().Register(BattleMsg::MonthlyCardRefresh, refreshed_);
        auto& activities = ZarnetActivityManager::Instance();
        activities.OnActivityStateChanged.Add(this, &ExComCard::OnActivityStateChanged);
        activities.OnActivityDataListChanged.Add(this, &ExComCard::OnActivityDataListChanged);
        FuncRecordManager::Instance().NewDayAction.Add(this, &ExComCard::OnNewDay);
        return;
    }
    tick_.Stop();
    // A widget outliving the game's managers has nothing left to leave.
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::MonthlyCardRefresh, refreshed_);
    if (ZarnetActivityManager::HasInstance()) {
        auto& activities = ZarnetActivityManager::Instance();
        activities.OnActivityStateChanged.Remove(this, &ExComCard::OnActivityStateChanged);
        activities.OnActivityDataListChanged.Remove(this, &ExComCard::OnActivityDataListChanged);
    }
    if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(this, &ExComCard::OnNewDay);
}

void ExComCard::OnRefreshMonthlyCard() {
    // Taken anew: a server table may have replaced the row since the last refresh.
    cardConfig = cardID >= 0 ? MonthlyCardConfig::GetConfigByID(cardID) : nullptr;
    if (!cardConfig) return;
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    // Remembered so that a later activity change can be matched to this card.
    activity = ZarnetActivityManager::Instance().GetDiscountActivity(cardID);
    int orId = 0, soldId = 0;
    cards.GetMonthlyCardActiveIAP(cardID, orId, soldId);
    orIapProduct = ProductById(orId);
    product = ProductById(soldId);
    // Without a product of its own for the current sale, the card sells the original one.
    if (!product) product = orIapProduct;
    IsShowActiveOffTimeDown = IsShowNextTimeDown = false;
    ActiveTimeEnd = cards.GetMonthlyCardActiveTimeEnd(cardID);
    // The discount runs until its end time. Cards whose DiscountNeedsCanBuy is true also hide it
    // once they cannot be bought.
    const bool discount =
        TimeTools::GetTimeStamp() < ActiveTimeEnd && (!DiscountNeedsCanBuy() || cards.IsCanBuy(cardID));
    ExComParts::Show(recTrans_Discount, discount);
    // Without a discount both products become the same one, which makes the buy button leave out
    // the struck price and the saving.
    if (discount) IsShowActiveOffTimeDown = true;
    else product = orIapProduct;
    const MonthlyCardData* held = cards.HeldCard(cardConfig->Type);
    // Kept as a copy, so it does not depend on the manager's entry staying in place.
    cardData = held ? std::optional<MonthlyCardData>(*held) : std::nullopt;
    RefreshAwardParts();
    lookState = cardConfig->Type;
    // A template with too few state channels is left as it is instead of being given a channel it
    // lacks.
    if (uiState && uiState->stateEventList.size() > LookChannel) uiState->SetState(LookChannel, lookState);
    if (text_Value) text_Value->SetText(Formula::FormatLanguage(ValueText, cardConfig->ShowDouble));
    if (text_Name) text_Name->SetText(Formula::GetLanguage(cardConfig->Name));
    ExComParts::Show(recTrans_Buff, !cardConfig->CombuffID.empty());
    // The fill callback keeps its own copy of the ids, because it may run after the config row has
    // been replaced.
    const std::vector<int> buffs = cardConfig->CombuffID;
    RondixFill::Rows<ElementMonthlyCardComBuff>(loop_Buff.get(), static_cast<int>(buffs.size()),
                                                [buffs](int row, BaseScrollElement* cell) {
                                                    auto* c = dynamic_cast<ElementMonthlyCardComBuff*>(cell);
                                                    // Cells of another type and rows outside the list
                                                    // are skipped.
                                                    if (c && row >= 0 && row < static_cast<int>(buffs.size()))
                                                        c->Show(buffs[static_cast<std::size_t>(row)]);
                                                });
    RefreshSalesState();
    // Writes the countdown at once; otherwise the old text would stay until the next full second.
    OnSecond();
}

void ExComCard::SetSalesState(int state) {
    // Stored even when the template has no state component to show it.
    salesState = state;
    if (uiState && !uiState->stateEventList.empty()) uiState->SetState(SalesChannel, state);
}

void ExComCard::ArmBuyButton() {
    if (!exCom_BuyBtn) return;
    // The discounted product is the one sold, and the original one gives the full price.
    exCom_BuyBtn->SetExCom(product, orIapProduct, [this](bool ok, ProductPtr reported) {
        OnPurchaseResult(ok, std::move(reported));
    });
}

void ExComCard::GrantPurchase() {
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    // Comes before the check for rewards, so a card whose product has no rewards is still
    // credited.
    cards.BuyEnd(cardID);
    if (!product || product->RewardsDic().size() == 0) return;
    // Read now and captured by value, so the award callback does not depend on this widget.
    const DotID source = cards.GetDotId(cardID);
    ItemManager::Instance().OpenAward(
        product->RewardsDic(),
        [source](const ItemManager::ItemCountDic& granted) {
            // One report per granted item, using the counts that were really granted.
            for (const auto& [id, count] : granted)
                SDKHelper::Instance().Dot(DotID::GetItem, {id, count, source});
        },
        1, true);
}

void ExComCard::OnMonthlyCardRefreshMsg(MsgArgs* args) {
    // A message without arguments reads as -1, which matches no bound card and goes to
    // OnOtherCardRefreshed.
    const int id = args ? args->Get<int>(0) : -1;
    if (id == cardID) OnRefreshMonthlyCard();
    else OnOtherCardRefreshed(id);
}

void ExComCard::OnActivityStateChanged(NuvoFramework::Persistent::ZarnetActivity& changed) {
    // Matched by address; a card without a discount activity ignores these changes.
    if (activity && &changed == activity) OnRefreshMonthlyCard();
}

void ExComCard::OnActivityDataListChanged() {
    const NuvoFramework::Persistent::ZarnetActivity* now = ZarnetActivityManager::Instance().GetDiscountActivity(cardID);
    if (now == activity) OnRefreshMonthlyCard();
}

void ExComCard::Tick() {
    curTime += engine::Time::deltaTime();
    // A long frame makes up for missed seconds: 0.4 carried over plus 2.3 gives two calls and
    // leaves 0.7, so no time is lost.
    while (curTime >= 1) {
        curTime -= 1;
        OnSecond();
    }
}

void ExComCard::OnSecond() {
    // Runs only while a discount is showing. The remaining time is held at 0, so a late tick never
    // shows a negative time.
    if (IsShowActiveOffTimeDown && text_ActiveOffTime)
        text_ActiveOffTime->SetText(
            TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(ActiveTimeEnd - TimeTools::GetTimeStamp(), 0)));
}
