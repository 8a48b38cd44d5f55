#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the pool tasks; its members come with the feature.
struct TaskByPoolLocalData : LocalDataRecord<TaskByPoolLocalData> {
    using Self = TaskByPoolLocalData;
    HD_JSON_FIELDS()
};

class TaskByPoolManager : public MinimalFuncManager<TaskByPoolManager, TaskByPoolLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TaskByPoolLocalData;
using NuvoFramework::Persistent::TaskByPoolManager;
