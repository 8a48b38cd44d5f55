#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/PoolTaskType.h"
#include "data/tasks/PoolTask.h"

struct TaskByPoolConfig;

namespace NuvoFramework::Persistent {

/// One task pool of an activity: its tasks count pool-task events while unlocked.
struct TaskByPool {
    using Self = TaskByPool;
    /// The `TaskByPoolConfig` row id.
    int id = 0;
    std::vector<PoolTask> poolTaskList;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(poolTaskList))

    /// Local midnight of the running activity's start day; none until the activity adds
    /// the pool, and tasks unlocked by the activity's days stay locked until then.
    std::optional<std::int64_t> curActivityStartZero;

    const TaskByPoolConfig* Config() const;
    /// Brings the task list in line with the table: drops tasks no longer in the pool,
    /// appends new ones at 0, and builds the type index.
    void Init();
    PoolTask* GetPoolTask(int taskId);
    bool IsUnlock(const PoolTask* task) const;
    /// Starting progress from the game state for the unlocked, open tasks of unlock rules
    /// 0 to 2; the ByActivity form does the same for rule 3.
    void InitPoolTaskProgress();
    void InitPoolTaskProgressByActivity();
    /// Element 0 is the increment, the rest the condition arguments. True when a task's
    /// progress changed.
    bool TriggerPoolTask(PoolTaskType type, const std::vector<int>& args);
    /// The consumer's check on condition arguments `args`; true when the task has just
    /// completed (then the completion is reported to the statistics).
    bool CheckPoolTask(PoolTask& task, int amount, const std::vector<int>& args);
    /// Marks a complete, unclaimed task claimed and flags the record; false otherwise.
    bool ClaimPoolTask(PoolTask& task);

    /// Activity points earned: the claimed tasks' `Progress`.
    int Progress() const;
    /// Whole days from the activity's start midnight to now (0 on the first day); none
    /// without the activity.
    std::optional<int> Day() const;

    // Lists for the screens, built anew on each call; the pointers are valid until the
    // record changes.

    /// The tasks the display rule shows, in display order.
    std::vector<PoolTask*> UIList();
    /// Day tab index to the tasks it shows, in display order.
    std::map<int, std::vector<PoolTask*>> TabUIList();
    /// Complete unclaimed first, then by `Order`, claimed last.
    static void SortList(std::vector<PoolTask*>& tasks);
    bool IsShow(const PoolTask& task) const;

    /// Red dots. A pool with day tabs answers from the tabs the activity has reached.
    bool HasRewardUnClaim();
    bool HasRewardUnClaimDaily();
    bool HasRewardUnClaimDaily(int tab);

private:
    bool CanClaimNow(const PoolTask& task) const { return IsUnlock(&task) && task.CanClaim(); }
    const PoolTask* Find(int taskId) const;
    /// The task named by the first entry is complete and claimed; false for no entry.
    bool IsDoneTask(const std::vector<int>& values) const;
    void InitProgressWhere(bool byActivity);
    /// Type to positions in `poolTaskList`.
    std::map<int, std::vector<std::size_t>> m_poolTaskByTypeDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TaskByPool;
