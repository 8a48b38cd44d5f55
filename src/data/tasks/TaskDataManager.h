#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the daily and main tasks; its members come with the feature.
struct TaskDataLocalData : LocalDataRecord<TaskDataLocalData> {
    using Self = TaskDataLocalData;
    HD_JSON_FIELDS()
};

class TaskDataManager : public MinimalFuncManager<TaskDataManager, TaskDataLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TaskDataLocalData;
using NuvoFramework::Persistent::TaskDataManager;
