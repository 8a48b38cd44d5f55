/*
 * Builds one selector entry per day of the task pool and shows the rows of the selected day.
 * Binding an activity rebuilds the selector and forces a selection, which loads the rows; a later
 * tap takes the same path but stops early when that day is already open. A refresh rewrites the
 * exp total, the rows and each day's state without moving the selection, then notifies the owner.
 * `curSelectIdx` is both a position in `tabList` and the day key of the pool's rows, so the two
 * must stay aligned.
 */
#include "screens/activities/ExComCombinationActivityDailyTaskTab.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/TaskByPoolConfig.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "engine/core/SceneObject.h"
#include "screens/activities/ActivityCountdown.h"
#include "screens/activities/ElementCombinationActivityTaskState.h"
#include "ui/widgets/ExComParts.h"

ExComCombinationActivityDailyTaskTab::ExComCombinationActivityDailyTaskTab(engine::UiRect* root)
    : ActivityTaskTab(root) {
    recTrans_ExpIcon = ExComParts::ChildRect(root, "Title/_ExpIcon");
    text_Exp = ExComParts::Child<engine::Text>(root, "Title/Text_Exp");
    text_Timer = ExComParts::Child<engine::Text>(root, "Title/Text_Timer");
    recTrans_Days = ExComParts::ChildRect(root, "_Days");
    BindList("List", [] { return std::make_shared<ElementCombinationActivityDailyTaskState>(); });
}

ExComCombinationActivityDailyTaskTab::~ExComCombinationActivityDailyTaskTab() {
    ClearDays();
}

std::unique_ptr<ExComCombinationActivityDailyTaskTab> ExComCombinationActivityDailyTaskTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityDailyTaskTab>();
}

void ExComCombinationActivityDailyTaskTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                                                    Callback onRefreshCallBack, Callback onGotoCallBack) {
    ActivityTaskTab::SetExCom(std::move(activity), std::move(onRefreshCallBack), std::move(onGotoCallBack));
    SetTask();
}

// Each day's scene object is destroyed through its `recTrans`, so this has to happen before the
// list drops the wrappers.
void ExComCombinationActivityDailyTaskTab::ClearDays() {
    for (auto& day : tabList) {
        day->CloseExCom();
        if (day->recTrans) engine::Destroy(day->recTrans->gameObject());
    }
    tabList.clear();
}

// Clearing first keeps a second call from adding another set of days. The selection is clamped to
// the tabs: with 7 tabs, day 9 selects index 6. Without a config the count is 0 and the upper
// bound becomes max(0, -1) = 0, which keeps the clamp range valid.
void ExComCombinationActivityDailyTaskTab::SetTask() {
    ClearDays();
    const TaskByPool* pool = Pool();
    const TaskByPoolConfig* config = pool ? pool->Config() : nullptr;
    const int count = config ? static_cast<int>(config->DailyTabs.size()) : 0;
    for (int k = 0; k < count; ++k) {
        std::unique_ptr<ExComDailyTaskDay> day = ExComDailyTaskDay::CreateInstance();
        // Stopping rather than skipping keeps list positions equal to day numbers.
        if (!day) break;
        if (recTrans_Days && day->recTrans) day->recTrans->SetParent(recTrans_Days.get(), false);
        day->SetExCom(k, [this](int idx) { ClickTab(idx); });
        tabList.push_back(std::move(day));
    }
    // From the last day tab on, the last day stays selected.
    SetCurIdx(std::clamp(curActivity ? curActivity->Day() : 0, 0, std::max(0, count - 1)), true);
}

// `force` is needed after a rebuild: the index may equal the old one while the new day entries
// have not been told which of them is selected.
void ExComCombinationActivityDailyTaskTab::SetCurIdx(int idx, bool force) {
    if (!force && idx == curSelectIdx) return;
    curSelectIdx = idx;
    RefreshLoopList();
    for (std::size_t k = 0; k < tabList.size(); ++k) tabList[k]->Select(static_cast<int>(k) == idx);
}

void ExComCombinationActivityDailyTaskTab::RefreshLoopList() {
    TaskByPool* pool = Pool();
    if (!pool) {
        ReloadRows({}, false);
        return;
    }
    std::map<int, std::vector<PoolTask*>> days = pool->TabUIList();
    // A day without tasks has no entry in the map, and its list is emptied rather than left
    // showing the previous day.
    const auto it = days.find(curSelectIdx);
    ReloadRows(it == days.end() ? std::vector<PoolTask*>{} : it->second, pool->HasRewardUnClaimDaily(curSelectIdx));
}

void ExComCombinationActivityDailyTaskTab::RefreshTask() {
    if (!curActivity) return;
    if (text_Exp) text_Exp->SetText(std::to_string(curActivity->GetProgress()));
    RefreshLoopList();
    TaskByPool* pool = Pool();
    const int today = curActivity->Day();
    // A day's tip follows its own rows, open or not.
    for (std::size_t k = 0; k < tabList.size(); ++k) {
        const int day = static_cast<int>(k);
        // Days up to and including today count as open: when today is 2, entries 0, 1 and 2 are
        // open and 3 is not.
        tabList[k]->Refresh(today >= day, pool && pool->HasRewardUnClaimDaily(day));
    }
    // The callback is copied before the call, so it stays alive even if the listener replaces
    // `onRefreshed`.
    if (Callback action = onRefreshed) action();
}

void ExComCombinationActivityDailyTaskTab::OnClickTask(bool isOk) {
    ExComParts::Show(recTrans, isOk);
    if (isOk) RefreshTask();
}

void ExComCombinationActivityDailyTaskTab::ShowTimes(ElementCombinationActivityTaskState& cell, bool shown, int times) {
    auto* daily = dynamic_cast<ElementCombinationActivityDailyTaskState*>(&cell);
    if (!daily) return;
    ExComParts::Show(daily->recTrans_ItemTimes, shown);
    ExComParts::Show(daily->recTrans_ExpTimes, shown);
    // `times` is the extra on top of the normal reward, so 1 reads "x2" and 0 reads "x1".
    const std::string text = "x" + std::to_string(times + 1);
    if (daily->text_ItemTimes) daily->text_ItemTimes->SetText(text);
    if (daily->text_ExpTimes) daily->text_ExpTimes->SetText(text);
}

void ExComCombinationActivityDailyTaskTab::Update() {
    ShowActivityCountdown(text_Timer, curActivity.get());
}
