#pragma once
#include <optional>

#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// The saved state of one counter task.
struct TaskData {
    using Self = TaskData;
    /// Progress of -1 marks a claimed task.
    static constexpr int Claimed = -1;
    int TaskID = 0;
    int CurPro = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(TaskID), HD_JSON_FIELD(CurPro))
};

/// A daily task's state and the first item its award expands to, resolved at day start.
struct DaliyTaskData {
    using Self = DaliyTaskData;
    std::optional<TaskData> Data;
    int AwardID = 0;
    int AwardNum = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(Data), HD_JSON_FIELD(AwardID), HD_JSON_FIELD(AwardNum))
};

/// An activeness chest of today: its row and the items its award expanded to at day start.
struct DaliyActiveTaskData {
    using Self = DaliyActiveTaskData;
    /// The `DaliyTaskActiveConfig` row id.
    int TaskID = 0;
    /// Item id to count, in the order the award expanded.
    NuvoFramework::OrderedMap<int, int> Award;
    HD_JSON_FIELDS(HD_JSON_FIELD(TaskID), HD_JSON_FIELD(Award))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DaliyActiveTaskData;
using NuvoFramework::Persistent::DaliyTaskData;
using NuvoFramework::Persistent::TaskData;
