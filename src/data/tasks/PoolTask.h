#pragma once
#include "data/RecordFields.h"

struct TaskPoolConfig;

namespace NuvoFramework::Persistent {

/// The saved state of one task of a task pool.
struct PoolTask {
    using Self = PoolTask;
    /// The `TaskPoolConfig` row id.
    int id = 0;
    /// Between 0 and the row's `Target`.
    int progress = 0;
    bool isClaim = false;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(progress), HD_JSON_FIELD(isClaim))

    /// The row, or null after the table's missing-id line.
    const TaskPoolConfig* Config() const;
    bool IsComplete() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PoolTask;
