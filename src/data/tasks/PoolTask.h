#pragma once
#include <string>

#include "data/persistence/RecordFields.h"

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
    /// The row's `TaskTP` (a `PoolTaskType`); 0 without a row.
    int Type() const;
    bool IsComplete() const;
    /// Complete and waiting for its claim.
    bool CanClaim() const { return IsComplete() && !isClaim; }
    /// The progress, "/" and the target.
    std::string ProTargetStr() const;
    /// Progress over target, 0 without a target.
    float ProTarget() const;
    /// The description text of the row.
    std::string Desc() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PoolTask;
