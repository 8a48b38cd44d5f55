/*
 * Drives a pass page whose rows carry a free track and two paid tiers. SetExCom stores the
 * activity and callbacks; RefreshPassReward then redraws the page from the pass records and
 * rebuilds passRewardUIList. The size of that list is the row count that positioning, the hint
 * range and claiming all work with, so those steps depend on a refresh having run. A claim updates
 * the records first and then refreshes, which keeps the widgets a plain picture of the data.
 */
#include "screens/activities/ActivityTieredPassTab.h"

#include <utility>

#include "config/ActivityPassRewardConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/ActivityPassLevels.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "engine/ui/LayoutPass.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ElementCombinationActivityPassRewardsItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/core/UIManager.h"

ActivityTieredPassTab::ActivityTieredPassTab(engine::UiRect* root) : ActivityPassTab(root, {0, 1}) {
    button_Info = ExComParts::Child<engine::Button>(root, "Button_Info");
    text_Discount = ExComParts::Child<engine::Text>(root, "Text_Discount");
    button_Plus = ExComParts::Child<engine::Button>(root, "Button_Plus");
    recTrans_TaskTip = ExComParts::ChildRect(root, "Button_Plus/_TaskTip");
    // The tier number is part of the child's name: tier 0 binds `_Owned0` and tier 1 binds
    // `_Owned1`.
    for (int t = 0; t < Tiers; ++t)
        recTrans_Owned[static_cast<std::size_t>(t)] = ExComParts::ChildRect(root, "_Owned" + std::to_string(t));
    if (button_Info) button_Info->onClick().AddListener(this, &ActivityTieredPassTab::OnClickInfo);
    if (button_Plus) button_Plus->onClick().AddListener(this, &ActivityTieredPassTab::OnClickPlus);
}

// The listeners hold a raw `this`, so they must go before the tab does; otherwise a later click
// would call into a destroyed object.
ActivityTieredPassTab::~ActivityTieredPassTab() {
    if (button_Info) button_Info->onClick().RemoveListener(this, &ActivityTieredPassTab::OnClickInfo);
    if (button_Plus) button_Plus->onClick().RemoveListener(this, &ActivityTieredPassTab::OnClickPlus);
}

void ActivityTieredPassTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity, Callback onRefreshCallBack,
                                     Callback onPassRewardPlusCallBack) {
    curActivity = std::move(activity);
    onRefreshed = std::move(onRefreshCallBack);
    onPassRewardPlus = std::move(onPassRewardPlusCallBack);
    const PassRewardByPool* pass = Pass();
    const PassRewardsByPoolConfig* config = pass ? pass->Config() : nullptr;
    // Only the first discount is shown, so a first entry of 300 reads "300%". With an empty list
    // the label keeps its former text.
    if (text_Discount && config && !config->Discounts.empty())
        text_Discount->SetText(std::to_string(config->Discounts.front()) + "%");
    StopPassRewardCor();
}

// Dropping the callback also releases whatever it captured. Plus clicks then do nothing until
// SetExCom supplies a new one.
void ActivityTieredPassTab::CloseExCom() {
    ActivityPassTab::CloseExCom();
    onPassRewardPlus = nullptr;
}

void ActivityTieredPassTab::OnClickInfo() {
    UIManager::Instance().ShowOrLog(TipsPopPath, "ActivityPassTab", {InfoKind()});
}

void ActivityTieredPassTab::OnClickPlus() {
    // Runs a copy, because the action may close this tab and so clear `onPassRewardPlus` while it
    // is still executing.
    if (Callback action = onPassRewardPlus) action();
}

void ActivityTieredPassTab::RefreshPassReward() {
    const PassRewardByPool* pass = Pass();
    const ActivityPassRewardConfig* levels = curActivity ? ActivityPassLevels::Config(*curActivity) : nullptr;
    // A non-null `levels` also proves that `curActivity` is set, which the dereferences below rely
    // on.
    if (!pass || !levels) return;
    const int curLevel = curActivity->GetCurPassRewardLevel();
    RefreshHeader(curLevel, *levels);
    ShowBuyButtons();
    for (int t = 0; t < Tiers; ++t)
        ExComParts::Show(recTrans_Owned[static_cast<std::size_t>(t)], pass->IsVipPurchased(t));
    TaskByPool* tasks = curActivity->FuncTask();
    ExComParts::Show(recTrans_TaskTip, tasks && tasks->HasRewardUnClaim());
    // Called before the row list is rebuilt, so a callback that reads `passRewardUIList` sees the
    // rows of the previous refresh.
    if (Callback action = onRefreshed) action();
    passRewardUIList.clear();
    // The smaller of the two limits wins: a TaskMaxLevel of 30 with 35 records lists rows 0 to 29,
    // and with 20 records rows 0 to 19.
    const int rows = std::min(levels->TaskMaxLevel, static_cast<int>(pass->poolPassRewardList.size()));
    for (int i = 0; i < rows; ++i) passRewardUIList.push_back(i);
    // One cell more than there are rows, for the extra chest. With 30 rows the list has 31 cells
    // and the chest is cell 30.
    FillList(static_cast<int>(passRewardUIList.size()) + 1);
    if (loop_List) loop_List->SetIsDragable(true);
    CheckCanClaimAni(curLevel);
}

std::pair<int, int> ActivityTieredPassTab::HintRange() const {
    return {0, static_cast<int>(passRewardUIList.size())};
}

// A negative `index` means no row was chosen, and the current level decides. With 30 rows, level 5
// scrolls to row 4, while level 0 and level 30 fall through to the chest at cell 30.
void ActivityTieredPassTab::Position(int curLevel, int index) {
    const int cap = static_cast<int>(passRewardUIList.size());
    if (index < 0 && curLevel > 0 && curLevel < cap) index = curLevel - 1;
    if (index >= 0) {
        loop_List->SrollToCell(index, -1);
        return;
    }
    // No row unlocked, or every regular level: the extra chest at the list's end.
    loop_List->SrollToCell(cap, -1);
    engine::UiRect* content = loop_List->m_Content.get();
    engine::UiRect* view =
        loop_List->m_Viewport ? loop_List->m_Viewport.get() : dynamic_cast<engine::UiRect*>(loop_List->transform());
    // Content still at y 0 is taken as not having scrolled. The layout is then rebuilt so its
    // height is current, and the offset set by hand: content 3000 high in a view of 800 moves to
    // 2200, which brings its end into view.
    if (!content || content->anchorPosition().y != 0) return;
    engine::LayoutPass::ForceRebuildLayoutImmediate(content);
    content->SetAnchorPosition(
        {content->anchorPosition().x, content->rect().height - (view ? view->rect().height : 0)});
}

// False means the row has no bound cell of the pass row type; the callback is then dropped without
// being run.
bool ActivityTieredPassTab::ShowCell(int row, std::function<void()> callBack) {
    auto* cell = dynamic_cast<ElementCombinationActivityPassRewardsItem*>(
        RondixTemplateSource::GetBindElementScript(loop_List.get(), row));
    if (!cell) return false;
    cell->Show(std::move(callBack));
    return true;
}

void ActivityTieredPassTab::OnClaimPassReward(int index, bool isFree, int tier) {
    PassRewardByPool* pass = Pass();
    const PoolPassReward* row = pass ? pass->GetPoolPassReward(index) : nullptr;
    const int cap = static_cast<int>(passRewardUIList.size());
    // The `cap` test keeps the chest's index out of this path, and before the first refresh `cap`
    // is 0, so every tap is refused.
    if (!row || index >= cap || !row->IsUnlock()) return;
    if (isFree && row->freeClaimed) return;
    if (!isFree) {
        // A tier that isn't owned opens its preview instead of claiming, and this comes before the
        // claimed test. The free track never gets here, so `tier` doesn't matter for it.
        if (!pass->IsVipPurchased(tier)) {
            OpenRewardPreview(tier);
            return;
        }
        if (row->IsVipClaim(tier)) return;
    }
    const int rowId = row->Config() ? row->Config()->ID : 0;
    PassRewardItems claimed;
    pass->ClaimAllRewards(row, isFree, isFree ? -1 : tier, claimed, 0, cap);
    // The track is reported as 0 for free, 1 for tier 0 and 2 for tier 1.
    const DotArgs args{rowId, isFree ? 0 : tier + 1, ConfigId()};
    // Credited beside the claim marks, so one save pass holds both.
    ItemManager::Instance().ClaimAward(claimed, [args](const ItemManager::ItemCountDic& granted) {
        // Reports the counts actually granted, not the `claimed` list. `args` is captured by
        // value, so the callback needs nothing from this call's stack.
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::CombinationActivityPassRewardClaim, nullptr, &added, args);
    });
    RefreshPassReward();
}
