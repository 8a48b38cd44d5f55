/*
 * Serves the screens of a pool: claims, points, the day count, the sorted lists and the red dots.
 * The lists hold pointers into the pool's own task vector, so a claim made through them changes
 * the saved task. When the row has day tabs, the day count limits which tabs the pool's red dot
 * looks at, and only shown tasks count; without tabs the whole task list is checked, shown or not.
 */
#include <algorithm>
#include <string>

#include "config/TaskByPoolConfig.h"
#include "config/TaskListOrder.h"
#include "config/TaskPoolConfig.h"
#include "data/tasks/TaskByPool.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskDesc.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {

// Values of `DisplayType`; a row with another number, such as 2, is always shown.
enum DisplayRule { WhenUnlocked = 0, AfterTask = 1 };

int OrderOf(const PoolTask* task) {
    const TaskPoolConfig* row = task->Config();
    return row ? row->Order : 0;
}

}  // namespace

int PoolTask::Type() const { return TaskDesc::TypeOf(Config()); }
std::string PoolTask::ProTargetStr() const { return TaskDesc::ProTargetStrOf(progress, Config()); }
float PoolTask::ProTarget() const { return TaskDesc::ProTargetOf(progress, Config()); }
std::string PoolTask::Desc() const { return TaskDesc::DescOf(Config(), true); }

bool TaskByPool::ClaimPoolTask(PoolTask& task) {
    // This marks the claim and grants nothing. A second call for the same task returns false,
    // because `CanClaim` no longer holds.
    if (!task.CanClaim()) return false;
    task.isClaim = true;
    if (TaskByPoolLocalData* data = TaskByPoolManager::Instance().LocalData()) data->SaveFlag();
    return true;
}

int TaskByPool::Progress() const {
    int points = 0;
    for (const PoolTask& task : poolTaskList)
        if (task.IsComplete() && task.isClaim)
            if (const TaskPoolConfig* row = task.Config()) points += row->Progress;
    return points;
}

std::optional<int> TaskByPool::Day() const {
    if (!curActivityStartZero) return std::nullopt;
    const std::int64_t since = TimeTools::GetTimeStamp() - *curActivityStartZero;
    // A start still ahead gives -1. Plain division rounds toward zero, so 60 seconds before the
    // start would otherwise count as day 0 and open the first tab.
    return static_cast<int>(since >= 0 ? since / TimeTools::DaySeconds : -1);
}

bool TaskByPool::IsShow(const PoolTask& task) const {
    const TaskPoolConfig* row = task.Config();
    if (!row) return false;
    switch (row->DisplayType) {
        case WhenUnlocked:
            return IsUnlock(&task);
        case AfterTask:
            return IsDoneTask(row->DisplayValue);
        default:
            return true;
    }
}

void TaskByPool::SortList(std::vector<PoolTask*>& tasks) {
    const auto key = [](const PoolTask* t) { return TaskListOrder::Key(t->IsComplete(), t->isClaim, OrderOf(t)); };
    // The stable sort keeps tasks that compare equal in their pool order.
    std::stable_sort(tasks.begin(), tasks.end(), [&](const PoolTask* a, const PoolTask* b) {
        return TaskListOrder::Before(key(a), OrderOf(a), key(b), OrderOf(b));
    });
}

std::vector<PoolTask*> TaskByPool::UIList() {
    std::vector<PoolTask*> shown;
    for (PoolTask& task : poolTaskList)
        if (IsShow(task)) shown.push_back(&task);
    SortList(shown);
    return shown;
}

std::map<int, std::vector<PoolTask*>> TaskByPool::TabUIList() {
    std::map<int, std::vector<PoolTask*>> tabs;
    const TaskByPoolConfig* config = Config();
    if (!config) return tabs;
    std::size_t next = 0;
    for (std::size_t tab = 0; tab < config->DailyTabs.size(); ++tab) {
        std::vector<PoolTask*>& shown = tabs[static_cast<int>(tab)];
        // `next` runs on across the tabs and also moves past hidden tasks, so a hidden task leaves
        // its tab shorter and pulls nothing in from the next. With tabs 3;3;4 the second tab
        // covers positions 3 to 5 whatever is shown.
        for (int i = 0; i < config->DailyTabs[tab] && next < poolTaskList.size(); ++i, ++next)
            if (IsShow(poolTaskList[next])) shown.push_back(&poolTaskList[next]);
        SortList(shown);
    }
    return tabs;
}

bool TaskByPool::HasRewardUnClaim() {
    const TaskByPoolConfig* config = Config();
    if (config && !config->DailyTabs.empty()) return HasRewardUnClaimDaily();
    return std::any_of(poolTaskList.begin(), poolTaskList.end(), [this](const PoolTask& t) { return CanClaimNow(t); });
}

bool TaskByPool::HasRewardUnClaimDaily() {
    const std::optional<int> day = Day();
    const TaskByPoolConfig* config = Config();
    if (!day || !config) return false;
    // Day 0 already reaches the first tab, hence the + 1. Day 9 with three tabs is held to 3, and
    // day -1 reaches none.
    const int reached = std::min(*day + 1, static_cast<int>(config->DailyTabs.size()));
    for (int tab = 0; tab < reached; ++tab)
        if (HasRewardUnClaimDaily(tab)) return true;
    return false;
}

bool TaskByPool::HasRewardUnClaimDaily(int tab) {
    const auto tabs = TabUIList();
    auto it = tabs.find(tab);
    return it != tabs.end() && std::any_of(it->second.begin(), it->second.end(), [this](const PoolTask* t) { return CanClaimNow(*t); });
}

}  // namespace NuvoFramework::Persistent
