#pragma once
#include <vector>

#include "config/PoolTaskType.h"
#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the pool tasks; its members come with the feature.
struct TaskByPoolLocalData : LocalDataRecord<TaskByPoolLocalData> {
    using Self = TaskByPoolLocalData;
    HD_JSON_FIELDS()
};

/// So far the progress events reach it and change nothing; the task pools come with the feature.
class TaskByPoolManager : public MinimalFuncManager<TaskByPoolManager, TaskByPoolLocalData> {
public:
    /// Raised with every event that reaches the task pools.
    engine::Delegate<void(PoolTaskType, const std::vector<int>&)> Triggered;

    void TriggerPoolTask(PoolTaskType type, const std::vector<int>& args) { Triggered.Invoke(type, args); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TaskByPoolLocalData;
using NuvoFramework::Persistent::TaskByPoolManager;
