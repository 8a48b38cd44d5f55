#pragma once
#include <map>
#include <vector>

#include "config/PoolTaskType.h"
#include "data/BaseFuncManager.h"
#include "data/tasks/TaskByPool.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the task pools.
struct TaskByPoolLocalData : LocalDataRecord<TaskByPoolLocalData> {
    using Self = TaskByPoolLocalData;
    /// Pool config id to the pool, from the activity's `AddRecord` to its `RemoveRecord`.
    std::map<int, TaskByPool> taskByPoolRecords;
    HD_JSON_FIELDS(HD_JSON_FIELD(taskByPoolRecords))
};

/// The task pools that activities switch on: pool-task events advance every saved pool,
/// and a new pool's tasks start from what the game state already shows. Main thread only.
class TaskByPoolManager : public BaseFuncManager<TaskByPoolManager, TaskByPoolLocalData> {
public:
    /// Raised with every event that reaches the task pools, before they count it.
    engine::Delegate<void(PoolTaskType, const std::vector<int>&)> Triggered;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Creates the pool with its starting progress; a pool already saved only logs.
    void AddRecord(int poolId);
    void RemoveRecord(int poolId);
    /// The saved pool, or null. Valid until the record changes.
    TaskByPool* GetRecord(int poolId);
    /// Element 0 is the increment, the rest the condition arguments.
    void TriggerPoolTask(PoolTaskType type, const std::vector<int>& args);
    /// The new-day step: every saved pool counts a `Login`.
    void UpdateDaily();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TaskByPoolLocalData;
using NuvoFramework::Persistent::TaskByPoolManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::TaskByPoolManager);
