/*
 * Shows one monthly card: what it gives, its total and bonus diamonds, and whether it can be
 * bought, claimed or has been claimed. SetExCom binds a card, fills the daily list and runs the
 * inherited refresh, for which the overrides here supply the award and sales parts. ExAddValue
 * ties them together: ComputeBonus sets it, DayAwardText displays it and OnClickClaim pays it out,
 * so it has to be current before the daily cells are redrawn. A claim is recorded before the
 * refresh that follows it, because PickSalesState derives the state from the card manager and
 * cardData.
 */
#include "ui/widgets/ExComMonthlyCard.h"

#include <algorithm>
#include <cmath>

#include "config/ComBuffTP.h"
#include "config/MonthlyCardConfig.h"
#include "data/account/BuffManager.h"
#include "data/items/ItemManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/cells/ElementMonthlyAward.h"
#include "ui/widgets/ExComBuyBtn.h"
#include "ui/PurchaseTexts.h"
#include "ui/listview/RondixFill.h"
#include "ui/listview/RondixVerticalRect.h"

namespace {

// A list without diamonds counts as 0, so callers can add or multiply the result unchecked.
int DiamondsIn(const NuvoFramework::OrderedMap<int, int>& items) {
    const int* n = items.TryGet(ItemManager::DIAMONDS);
    return n ? *n : 0;
}

}  // namespace

ExComMonthlyCard::ExComMonthlyCard(engine::UiRect* root) : ExComCard(root) {
    recTrans_DayAward = ExComParts::ChildRect(root, "_DayAward");
    loop_DayAward = ExComParts::Child<RondixVerticalRect>(root, "_DayAward/Scroll View");
    recTrans_Reward = ExComParts::ChildRect(root, "_Reward");
    loop_Reward = ExComParts::Child<RondixVerticalRect>(root, "_Reward/Scroll View");
    text_Total = ExComParts::Child<engine::Text>(root, "Text_Total");
    button_Claim = ExComParts::Child<engine::Button>(root, "Button_Claim");
    text_NextTime = ExComParts::Child<engine::Text>(root, "Button_Claim/Text_NextTime");
    recTrans_DaysLeft = ExComParts::ChildRect(root, "_DaysLeft");
    text_DaysLeft = ExComParts::Child<engine::Text>(root, "_DaysLeft/Text_DaysLeft");
}

// The claim listener is bound to this object, so it must go before the object does.
ExComMonthlyCard::~ExComMonthlyCard() {
    if (button_Claim) button_Claim->onClick().RemoveListener(this, &ExComMonthlyCard::OnClickClaim);
}

void ExComMonthlyCard::SetExCom(int id, std::function<void()> cb) {
    // Buyable and NoDailyAward leave the claim button's look untouched. Resetting it here keeps
    // the grey of a claimed card from carrying over when the widget is bound to another one.
    SetClaimable(true);
    Bind(id, std::move(cb));
    FillDayAwardList();
    OnRefreshMonthlyCard();
    Subscribe(true);
}

void ExComMonthlyCard::ClearLists() {
    ExComCard::ClearLists();
    if (loop_DayAward) loop_DayAward->ClearCells();
    if (loop_Reward) loop_Reward->ClearCells();
}

// Sets the number of daily rows. Later refreshes only redraw the existing cells, so a different
// award list needs this call again.
void ExComMonthlyCard::FillDayAwardList() {
    const bool any = cardConfig && cardConfig->DayAward.size() > 0;
    ExComParts::Show(recTrans_DayAward, any);
    if (!any) return;
    // The rows are copied into the callback, which can then run after this method has returned.
    // The bonus is not copied: DayAwardText reads it at each binding, so redrawing the cells is
    // enough to show a new one.
    std::vector<std::pair<int, int>> rows(cardConfig->DayAward.begin(), cardConfig->DayAward.end());
    RondixFill::Rows<ElementMonthlyAward>(loop_DayAward.get(), static_cast<int>(rows.size()),
                                          [this, rows](int row, BaseScrollElement* cell) {
                                              auto* c = dynamic_cast<ElementMonthlyAward*>(cell);
                                              if (!c || row < 0 || row >= static_cast<int>(rows.size())) return;
                                              const auto& [id, count] = rows[static_cast<std::size_t>(row)];
                                              c->Show(id, DayAwardText(id, count));
                                          });
}

// With a bonus of 5, a diamond count of 10 reads as 10 followed by a green +5. Other items show
// the bare count.
std::string ExComMonthlyCard::DayAwardText(int id, int count) const {
    std::string text = std::to_string(count);
    if (id == ItemManager::DIAMONDS && ExAddValue > 0) text += "<color=#00ff00>+" + std::to_string(ExAddValue) + "</color>";
    return text;
}

void ExComMonthlyCard::ComputeBonus() {
    // Cleared first, so a card whose MaxClampDay is -1 ends with no bonus instead of that of the
    // card bound before.
    ExAddValuePro = 0;
    ExAddValue = 0;
    if (!cardConfig || cardConfig->MaxClampDay == -1) return;
    ExAddValuePro = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MonthlyCardDayDiamondsAdd));
    // The default rounding mode rounds halves to even.
    ExAddValue = static_cast<int>(std::nearbyint(ExAddValuePro * DiamondsIn(cardConfig->DayAward)));
}

void ExComMonthlyCard::RefreshAwardParts() {
    std::vector<std::pair<int, int>> rewards;
    if (product) rewards.assign(product->config->Reward.begin(), product->config->Reward.end());
    ExComParts::Show(recTrans_Reward, !rewards.empty());
    RondixFill::Rows<ElementMonthlyAward>(loop_Reward.get(), static_cast<int>(rewards.size()),
                                          [rewards](int row, BaseScrollElement* cell) {
                                              auto* c = dynamic_cast<ElementMonthlyAward*>(cell);
                                              if (!c || row < 0 || row >= static_cast<int>(rewards.size())) return;
                                              const auto& [id, count] = rewards[static_cast<std::size_t>(row)];
                                              c->Show(id, std::to_string(count));
                                          });
    // Must run before RefreshCells below, which redraws the daily rows with the new bonus.
    ComputeBonus();
    const int instant = product ? DiamondsIn(product->RewardsDic()) : 0;
    // A MaxClampDay of -1 makes the product negative or zero, and the clamp then leaves only the
    // instant diamonds. For example, 300 at once and 30 days of 10 give 600. The buff bonus is not
    // part of the total.
    totalGemsCount = instant + std::max(0, cardConfig->MaxClampDay * DiamondsIn(cardConfig->DayAward));
    if (text_Total) text_Total->SetText(PurchaseTexts::N0(totalGemsCount));
    if (loop_DayAward) loop_DayAward->RefreshCells();
}

// Reacts only while the bonus is still below 1 and the buff has become positive, as when another
// card has just brought it. A bonus already shown is left to RefreshAwardParts.
void ExComMonthlyCard::OnOtherCardRefreshed(int) {
    if (!cardConfig || cardConfig->MaxClampDay == -1) return;
    if (BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MonthlyCardDayDiamondsAdd)) <= 0 || ExAddValue >= 1)
        return;
    ComputeBonus();
    if (loop_DayAward) loop_DayAward->RefreshCells();
}

void ExComMonthlyCard::SetClaimable(bool on) { ExComParts::SetClickable(button_Claim.get(), button_Claim.get() ? button_Claim->transform() : nullptr, on); }

void ExComMonthlyCard::RefreshSalesState() {
    // PickSalesState returns early in several places, so the visibility of both buttons is settled
    // here, after it, for whichever state it chose.
    PickSalesState();
    // The buy and claim buttons lie on the same spot: only the one the state offers shows.
    if (exCom_BuyBtn) ExComParts::Show(exCom_BuyBtn->recTrans, salesState == Buyable);
    ExComParts::Show(button_Claim, salesState == Waiting || salesState == Claimed);
}

// The order of the checks decides the state: buyable wins over everything, then a card without
// daily awards, then the claim time. A claim time equal to now still counts as claimed, because
// the comparison is strict.
void ExComMonthlyCard::PickSalesState() {
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    ExComParts::Show(recTrans_DaysLeft, false);
    if (cards.IsCanBuy(cardID)) {
        SetSalesState(Buyable);
        ArmBuyButton();
        return;
    }
    if (cardConfig->DayAward.size() == 0) {
        SetSalesState(NoDailyAward);
        return;
    }
    // This runs on every refresh, so the old listener is removed before one may be added.
    // Otherwise one press could claim several times.
    if (button_Claim) button_Claim->onClick().RemoveListener(this, &ExComMonthlyCard::OnClickClaim);
    const std::int64_t now = TimeTools::GetTimeStamp();
    if (cardData && cardData->NextClaimTimeStamp < now) {
        SetSalesState(Waiting);
        SetClaimable(true);
        ShowDaysLeft();
        if (button_Claim) button_Claim->onClick().AddListener(this, &ExComMonthlyCard::OnClickClaim);
        return;
    }
    SetSalesState(Claimed);
    ShowDaysLeft();
    SetClaimable(false);
    IsShowNextTimeDown = true;
}

void ExComMonthlyCard::ShowDaysLeft() {
    const bool shown = cardData && cardData->LifeEndTime >= 1;
    ExComParts::Show(recTrans_DaysLeft, shown);
    if (!shown || !text_DaysLeft) return;
    // The division drops the day already begun: 29 days and 5 hours give 29, which the check below
    // raises to 30 while today's award is unclaimed.
    std::int64_t days = (cardData->LifeEndTime - TimeTools::GetTimeStamp()) / TimeTools::DaySeconds;
    // Today's award still waits: today counts as a day left.
    if (TimeTools::NextDay0() - cardData->NextClaimTimeStamp > 43200) ++days;
    text_DaysLeft->SetText(Formula::FormatLanguage(DaysLeftText, days));
}

// The countdown stops at zero and never goes negative. It only writes the text and leaves the
// sales state alone.
void ExComMonthlyCard::OnSecond() {
    ExComCard::OnSecond();
    if (IsShowNextTimeDown && text_NextTime && cardData)
        text_NextTime->SetText(TimeTools::GetTimeWithFreeFormat(
            std::max<std::int64_t>(cardData->NextClaimTimeStamp - TimeTools::GetTimeStamp(), 0)));
}

// After a failure only the three card kinds cause a refresh, since the card may have been
// delivered by another route meanwhile. A null product is ignored.
void ExComMonthlyCard::OnPurchaseResult(bool success, ProductPtr reported) {
    if (success) {
        GrantPurchase();
        OnRefreshMonthlyCard();
        return;
    }
    if (reported && (reported->IsMonthlyCard() || reported->IsSupremeMonthlyCard() || reported->IsLifeTimeCard()))
        OnRefreshMonthlyCard();
}

void ExComMonthlyCard::OnClickClaim() {
    if (!cardConfig) return;
    // Disabled before anything is granted, so a second press cannot start another claim.
    SetClaimable(false);
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    cards.ClaimDayAward(cardID);
    dayAwardDic = {};
    ItemManager& items = ItemManager::Instance();
    items.SplitAward(cardConfig->DayAward, 1, dayAwardDic);
    // A positive bonus implies that the daily award holds diamonds, because it is a multiple of
    // them. With 10 diamonds and a bonus of 5 the entry becomes 15.
    if (ExAddValue > 0) dayAwardDic.Set(ItemManager::DIAMONDS, DiamondsIn(dayAwardDic) + ExAddValue);
    // Read now and captured by value: the award callback holds no pointer to this widget, so it
    // does not depend on the widget still existing.
    const DotID source = cards.GetDotId(cardID);
    items.OpenAward(
        dayAwardDic,
        [source](const ItemManager::ItemCountDic& granted) {
            for (const auto& [id, count] : granted) SDKHelper::Instance().Dot(DotID::GetItem, {id, count, source});
        },
        1, true);
    OnRefreshMonthlyCard();
}
