/*
 * Keeps a pool's task list in line with its table row and counts events into the unlocked tasks.
 * `Init` has to run before events arrive, because they find their tasks through the type index it
 * builds, and that index isn't saved with the record. Live events and the starting progress read
 * from the game state both go through `CheckPoolTask`, which tests the conditions, adds the amount
 * and reports a completion.
 */
#include "data/tasks/TaskByPool.h"

#include <algorithm>
#include <set>

#include "config/TaskByPoolConfig.h"
#include "config/TaskCondition.h"
#include "config/TaskPoolConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskGameState.h"
#include "data/tasks/TaskStateEvents.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

// Values of `UnlockType` in the task table; a row with a number not listed here stays locked.
enum UnlockRule { Always = 0, FeatureOpen = 1, AfterTask = 2, ActivityDay = 3 };

int FirstValue(const config::IntList& values) { return values.empty() ? 0 : values.front(); }

}  // namespace

const TaskPoolConfig* PoolTask::Config() const { return Formula::GetConfig(TaskPoolConfig::ConfigDic(), id); }

bool PoolTask::IsComplete() const {
    const TaskPoolConfig* row = Config();
    return row && progress >= row->Target;
}

const TaskByPoolConfig* TaskByPool::Config() const { return Formula::GetConfig(TaskByPoolConfig::ConfigDic(), id); }

void TaskByPool::Init() {
    const TaskByPoolConfig* config = Config();
    const std::vector<int> ids = config ? config->PoolIds() : std::vector<int>{};
    const std::set<int> wanted(ids.begin(), ids.end());
    // Tasks still in the pool keep their progress and claim. Without a config row `wanted` is
    // empty, so the whole list is dropped.
    std::erase_if(poolTaskList, [&](const PoolTask& t) { return !wanted.contains(t.id); });
    // The lookup also keeps an id that the row names twice from being added twice.
    for (int taskId : ids)
        if (!GetPoolTask(taskId)) poolTaskList.push_back({taskId, 0, false});
    // The index holds positions, so it is rebuilt only after the list has its final shape; a later
    // insert or erase would need another `Init`.
    m_poolTaskByTypeDic.clear();
    for (std::size_t i = 0; i < poolTaskList.size(); ++i)
        if (const TaskPoolConfig* row = poolTaskList[i].Config()) m_poolTaskByTypeDic[row->TaskTP].push_back(i);
}

PoolTask* TaskByPool::GetPoolTask(int taskId) { return const_cast<PoolTask*>(Find(taskId)); }

const PoolTask* TaskByPool::Find(int taskId) const {
    auto it = std::find_if(poolTaskList.begin(), poolTaskList.end(), [&](const PoolTask& t) { return t.id == taskId; });
    return it == poolTaskList.end() ? nullptr : &*it;
}

bool TaskByPool::IsDoneTask(const std::vector<int>& values) const {
    const PoolTask* task = values.empty() ? nullptr : Find(values.front());
    return task && task->IsComplete() && task->isClaim;
}

bool TaskByPool::IsUnlock(const PoolTask* task) const {
    const TaskPoolConfig* row = task ? task->Config() : nullptr;
    if (!row) return false;
    // A rule that needs a value and has none stays locked.
    switch (row->UnlockType) {
        case Always:
            return true;
        case FeatureOpen:
            return !row->UnlockValue.empty() && OpenFuncManager::Instance().IsFuncOpen(row->UnlockValue.front());
        case AfterTask:
            return IsDoneTask(row->UnlockValue);
        case ActivityDay:
            // Strictly less: with a value of 86400 the task is still locked exactly 86400 seconds
            // after the start and opens one second later.
            return !row->UnlockValue.empty() && curActivityStartZero &&
                   *curActivityStartZero + FirstValue(row->UnlockValue) < TimeTools::GetTimeStamp();
        default:
            return false;
    }
}

bool TaskByPool::CheckPoolTask(PoolTask& task, int amount, const std::vector<int>& args) {
    const TaskPoolConfig* row = task.Config();
    // A complete task is turned away before anything is added, which keeps the report below to one
    // per task.
    if (!row || task.IsComplete() || !row->Passes(args)) return false;
    task.progress = TaskCondition::AddProgress(task.progress, amount, row->Target);
    if (!task.IsComplete()) return false;
    SDKHelper::Instance().Dot(DotID::TaskByPoolComplete, {id, task.id});
    return true;
}

void TaskByPool::InitProgressWhere(bool byActivity) {
    // Read once, so the pool's tasks all start from the same state.
    const TaskGameState state = TaskGameState::Read();
    for (PoolTask& task : poolTaskList) {
        const TaskPoolConfig* row = task.Config();
        if (!row || (row->UnlockType == ActivityDay) != byActivity) continue;
        if (!IsUnlock(&task) || task.IsComplete() || task.isClaim) continue;
        // Each entry is shaped like an event: the amount first, then the condition arguments.
        // Entries left over after the task completes are refused by `CheckPoolTask`.
        for (const auto& e : TaskStateEvents::Build(TaskStateEvents::Consumer::Pool, row->TaskTP, row->Args, state))
            CheckPoolTask(task, e[0], std::vector<int>(e.begin() + 1, e.end()));
    }
}

void TaskByPool::InitPoolTaskProgress() { InitProgressWhere(false); }
void TaskByPool::InitPoolTaskProgressByActivity() { InitProgressWhere(true); }

bool TaskByPool::TriggerPoolTask(PoolTaskType type, const std::vector<int>& args) {
    auto it = m_poolTaskByTypeDic.find(static_cast<int>(type));
    // Without an element 0 there is no amount, and `args.begin() + 1` below would be invalid.
    if (it == m_poolTaskByTypeDic.end() || args.empty()) return false;
    const std::vector<int> condition(args.begin() + 1, args.end());
    bool changed = false;
    for (std::size_t i : it->second) {
        if (i >= poolTaskList.size()) continue;
        PoolTask& task = poolTaskList[i];
        if (!IsUnlock(&task)) continue;
        // `CheckPoolTask` returns true only on completion, so progress is compared here to notice
        // a smaller step that must be saved too.
        const int before = task.progress;
        CheckPoolTask(task, args[0], condition);
        changed = changed || task.progress != before;
    }
    return changed;
}

}  // namespace NuvoFramework::Persistent
