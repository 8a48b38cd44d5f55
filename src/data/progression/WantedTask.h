#pragma once
#include <map>

#include "data/persistence/RecordFields.h"

struct WantedTaskConfig;

namespace NuvoFramework::Persistent {

/// One wanted task as the record keeps it: the row's id and the kills per target kind.
struct WantedTask {
    using Self = WantedTask;
    int taskId = 0;
    /// Soldier type to kills.
    std::map<int, int> progress;

    WantedTask() = default;
    /// Every target kind of the row at 0 kills; a row whose kinds and counts differ in
    /// length is logged and still used. A row the table lacks (logged) gives no kinds.
    explicit WantedTask(int id);
    WantedTask(int id, std::map<int, int> kills) : taskId(id), progress(std::move(kills)) {}

    int TaskId() const { return taskId; }
    /// The kills of `kind`; 0 for a kind the task does not name.
    int Kills(int kind) const;
    /// Adds `count` kills of `kind`, held at the int range rather than wrapping.
    void AddKills(int kind, int count);

    HD_JSON_FIELDS(HD_JSON_FIELD(taskId), HD_JSON_FIELD(progress))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WantedTask;
