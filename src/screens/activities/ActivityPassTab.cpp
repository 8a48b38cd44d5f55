/*
 * Provides the common part of an activity's pass tab: the countdown, the buy buttons, the reward
 * list and the hint animation for claimable rewards. `Pass` and `ConfigId` read the current
 * activity and tolerate its absence. `CheckCanClaimAni` either starts a routine that scrolls
 * through the hinted rows or positions the list directly, and a purchase travels from a buy button
 * through the preview pop-up to `OnPurchased`. Routines and pop-ups can outlast the tab, so they
 * test the shared `alive_` flag before touching it.
 */
#include "screens/activities/ActivityPassTab.h"

#include "config/CombinationActivityConfig.h"
#include "data/purchases/IapProduct.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/GameDriver.h"
#include "platform/SDKHelper.h"
#include "resources/script/BaseScrollElement.h"
#include "screens/activities/ActivityCountdown.h"
#include "screens/activities/UICombinationActivityBattlePassPopRewardPreview.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/core/UIManager.h"

// `tiers` and `buyButtons` grow in step, and `ShowBuyButtons` relies on equal indexes. Tiers 0 and
// 1 bind "Button_Buy0" and "Button_Buy1".
ActivityPassTab::ActivityPassTab(engine::UiRect* root, std::vector<int> sold) : recTrans(root), tiers(std::move(sold)) {
    text_Timer = ExComParts::Child<engine::Text>(root, "Text_Timer");
    for (int tier : tiers) {
        PricedButtonParts& buy = buyButtons.emplace_back();
        buy.Bind(root, "Button_Buy" + std::to_string(tier));
        if (buy.button) buy.button->onClick().AddListener([this, tier] { OpenRewardPreview(tier); });
    }
}

ActivityPassTab::~ActivityPassTab() {
    *alive_ = false;
    // The routine, the scroll handler and the button listeners all hold a raw `this`, so each is
    // detached before the members go.
    StopPassRewardCor();
    if (loop_List) loop_List->ScrollEndHandler.Remove(this, &ActivityPassTab::ScrollEnd);
    for (PricedButtonParts& buy : buyButtons)
        if (buy.button) buy.button->onClick().RemoveAllListeners();
}

// When the path or the component is not found, `loop_List` stays null and the list methods here do
// nothing.
void ActivityPassTab::BindList(const std::string& path, std::function<std::shared_ptr<BaseScrollElement>()> make) {
    engine::UiRect* rect = ExComParts::ChildRect(recTrans.get(), path);
    loop_List = rect ? rect->gameObject()->GetComponent<RondixVerticalRect>() : nullptr;
    if (!loop_List) return;
    if (loop_List->templateSource) loop_List->templateSource->ExecuteTypeScript = std::move(make);
    loop_List->ScrollEndHandler.Add(this, &ActivityPassTab::ScrollEnd);
}

NuvoFramework::Persistent::PassRewardByPool* ActivityPassTab::Pass() const {
    return curActivity ? curActivity->FuncPassReward() : nullptr;
}

int ActivityPassTab::ConfigId() const {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    return config ? config->ID : 0;
}

void ActivityPassTab::OnClickPassReward(bool isOk) {
    ExComParts::Show(recTrans, isOk);
    if (isOk)
        RefreshPassReward();
    else
        StopPassRewardCor();
}

void ActivityPassTab::Update() {
    // A missing timer or activity needs no test, as the helper returns early on either.
    ShowActivityCountdown(text_Timer, curActivity.get());
}

void ActivityPassTab::CloseExCom() {
    onRefreshed = nullptr;
}

// Clearing the handle makes a repeated call harmless.
void ActivityPassTab::StopPassRewardCor() {
    if (CorCheckCanClaimAni != engine::RoutineHandle{} && GameDriver::HasInstance())
        GameDriver::Instance()->StopRoutine(CorCheckCanClaimAni);
    CorCheckCanClaimAni = {};
}

void ActivityPassTab::ShowBuyButtons() {
    const PassRewardByPool* pass = Pass();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        PricedButtonParts& buy = buyButtons[i];
        // Without a pass record no tier is offered, and a bought tier loses its button.
        const bool shown = pass && !pass->IsVipPurchased(tiers[i]);
        ExComParts::Show(buy.button, shown);
        if (shown && buy.text_Price)
            buy.text_Price->SetText(PurchaseTexts::Price(pass->GetVipPurchaseProduct(tiers[i]).get()));
    }
}

void ActivityPassTab::FillList(int count) {
    if (!loop_List) return;
    // With an unchanged count the cells are only refreshed; a new count is stored first and the
    // list refilled from cell 0.
    if (count == loop_List->totalCount) {
        loop_List->RefreshCells();
        return;
    }
    loop_List->totalCount = count;
    loop_List->RefillCells(0);
}

// `curLevel` matters only when there is nothing left to hint; otherwise the animation decides
// where the list scrolls.
void ActivityPassTab::CheckCanClaimAni(int curLevel) {
    PassRewardByPool* pass = Pass();
    if (!pass || !loop_List) return;
    const auto [start, end] = HintRange();
    std::vector<std::vector<int>> groups = pass->GetUnClaimRewardAndUnTipReward(start, end);
    if (!groups.empty()) {
        StopPassRewardCor();
        // Dragging is locked so that the player cannot move the list while the routine scrolls it;
        // the routine unlocks it at its end.
        loop_List->SetIsDragable(false);
        CorCheckCanClaimAni = GameDriver::Instance()->StartRoutine(PlayCanClaimAni(std::move(groups)));
        return;
    }
    Position(curLevel, pass->GetFirstUnClaimReward(start, end));
}

// For groups {3, 4} and {9} it scrolls to 3, plays 3 and then 4, scrolls to 9 and plays 9. After
// each wait `gone` is tested before any member is used.
engine::Routine ActivityPassTab::PlayCanClaimAni(std::vector<std::vector<int>> groups) {
    const std::weak_ptr<bool> alive = alive_;
    auto gone = [alive] {
        const auto tab = alive.lock();
        return !tab || !*tab;
    };
    for (const std::vector<int>& group : groups) {
        if (gone() || group.empty()) co_return;
        // Reset before the scroll begins, since an end reported during the call would be wiped by
        // a later reset and the wait would not finish.
        isScrollEnd = false;
        loop_List->SrollToCell(group.front(), HintScrollSpeed);
        engine::WaitUntil scrolled{[this, gone] { return gone() || isScrollEnd; }};
        co_await scrolled;
        for (int row : group) {
            if (gone()) co_return;
            isItemAniEnd = false;
            // A row whose cell cannot be shown is skipped without waiting, and it is not marked as
            // hinted.
            if (!ShowCell(row, [this, gone] {
                    if (!gone()) isItemAniEnd = true;
                }))
                continue;
            engine::WaitUntil played{[this, gone] { return gone() || isItemAniEnd; }};
            co_await played;
            if (gone()) co_return;
            // Marked after the animation has played, so a row interrupted midway stays unmarked.
            // The pass is fetched again because the wait may have changed the activity.
            if (PassRewardByPool* pass = Pass()) pass->TipClaim(row);
        }
    }
    if (!gone() && loop_List) loop_List->SetIsDragable(true);
    // Forgets the finished routine, so that a later stop does not act on an old handle.
    if (!gone()) CorCheckCanClaimAni = {};
}

// `extraDue` is fixed before the sale, because a check after `PurchaseVip` would already count the
// new tier. With `TaskRewardTimes` 1 it is true for the first tier bought and false for the
// second.
void ActivityPassTab::OpenRewardPreview(int tier) {
    const PassRewardByPool* pass = Pass();
    if (!pass) return;
    const CombinationActivityConfig* config = curActivity->Config();
    // Whether the bought tier brings the extra share of tasks claimed so far.
    const bool extraDue =
        config && config->TaskRewardTimes >= 1 && !pass->IsVipPurchased(0) && !pass->IsVipPurchased(1);
    const std::weak_ptr<bool> alive = alive_;
    UICombinationActivityBattlePassPopRewardPreview::PurchasedCallBack bought =
        [this, alive, tier, extraDue](std::shared_ptr<NuvoFramework::Persistent::IapProduct> product) {
            if (const auto tab = alive.lock(); tab && *tab) OnPurchased(tier, extraDue, product);
        };
    UIManager::Instance().ShowOrLog(RewardPreviewPath, "ActivityPassTab", {curActivity, tier, bought});
}

// Products are compared by config id, not by pointer. A null or different product grants nothing,
// yet `AfterPurchase` still hears of it with `matched` false.
void ActivityPassTab::OnPurchased(int tier, bool extraDue, const ProductPtr& product) {
    PassRewardByPool* pass = Pass();
    if (!pass) return;
    const ProductPtr sold = pass->GetVipPurchaseProduct(tier);
    const bool matched = product && sold && product->config->ID == sold->config->ID;
    if (matched) {
        pass->PurchaseVip(tier);
        SDKHelper::Instance().Dot(DotID::CombinationActivityPassRewardPurchase,
                                  {tier, curActivity->GetProgress(), ConfigId()});
    }
    // A true result means the hook has taken over what follows, so the default refresh is skipped.
    if (AfterPurchase(matched, extraDue)) return;
    RefreshPassReward();
}

// Tests the flag as well as the pointer: the destructor clears the flag first, so the action is
// already blocked while the tab is being torn down.
ActivityPassTab::Callback ActivityPassTab::WhileAlive(Callback action) const {
    return [alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
        if (const auto tab = alive.lock(); tab && *tab && action) action();
    };
}
