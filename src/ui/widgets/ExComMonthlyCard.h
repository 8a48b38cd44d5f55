#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "framework/OrderedMap.h"
#include "ui/widgets/ExComCard.h"
#include "ui/widgets/ExComParts.h"

/// A timed or lifetime card of the card tab, for card slots 0 to 2: its purchase and
/// daily-award lists, the total diamonds, the bonus of the account's card buffs, the
/// daily claim with its countdown and the days left.
class ExComMonthlyCard : public ExComCard {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_MonthlyCard";
    static constexpr int DaysLeftText = 500448;
    /// Sales states of channel 0.
    enum SalesState { Buyable = 0, Claimed = 1, Waiting = 2, NoDailyAward = 3 };

    /// The bonus factor of the account's type-14 buffs; 0 for a card held for ever.
    float ExAddValuePro = 0;
    /// Bonus diamonds per claim.
    int ExAddValue = 0;
    int totalGemsCount = 0;
    /// The last claim's split award.
    NuvoFramework::OrderedMap<int, int> dayAwardDic;

    engine::Ref<engine::UiRect> recTrans_DayAward;
    engine::Ref<RondixVerticalRect> loop_DayAward;
    engine::Ref<engine::UiRect> recTrans_Reward;
    engine::Ref<RondixVerticalRect> loop_Reward;
    engine::Ref<engine::Text> text_Total;
    engine::Ref<engine::Button> button_Claim;
    engine::Ref<engine::Text> text_NextTime;
    engine::Ref<engine::UiRect> recTrans_DaysLeft;
    engine::Ref<engine::Text> text_DaysLeft;

    explicit ExComMonthlyCard(engine::UiRect* root);
    ~ExComMonthlyCard() override;
    static std::unique_ptr<ExComMonthlyCard> CreateInstance() { return ExComParts::Create<ExComMonthlyCard>(); }

    void SetExCom(int id, std::function<void()> cb) override;
    void OnPurchaseResult(bool success, ProductPtr reported) override;
    /// The claim of state 2: the day's award with the bonus, through the reward pop-up.
    void OnClickClaim();
    /// The daily-award row text: the count, and the bonus in green for diamonds.
    std::string DayAwardText(int id, int count) const;

protected:
    void RefreshAwardParts() override;
    void RefreshSalesState() override;
    /// Sets the sales state from the held card and its claim.
    void PickSalesState();
    void OnOtherCardRefreshed(int id) override;
    void OnSecond() override;
    void ClearLists() override;
    void ComputeBonus();
    void FillDayAwardList();
    /// The claim button: clickable or grey.
    void SetClaimable(bool on);
    void ShowDaysLeft();
};
