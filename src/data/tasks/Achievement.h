#pragma once
#include <string>

#include "data/persistence/RecordFields.h"

struct AchievementTaskConfig;

namespace NuvoFramework::Persistent {

/// The saved state of one achievement.
struct Achievement {
    using Self = Achievement;
    /// The `AchievementTaskConfig` row id.
    int m_id = 0;
    /// Between 0 and the row's `Target`.
    int m_progress = 0;
    bool m_isClaim = false;
    HD_JSON_FIELDS(HD_JSON_FIELD(m_id), HD_JSON_FIELD(m_progress), HD_JSON_FIELD(m_isClaim))

    /// The row, or null after the table's missing-id line.
    const AchievementTaskConfig* Config() const;
    /// The row's `TaskTP` (an `AchievementType`); 0 without a row.
    int Type() const;
    bool IsComplete() const;
    /// The progress, "/" and the target.
    std::string ProTargetStr() const;
    /// Progress over target, 0 without a target.
    float ProTarget() const;
    /// The description text of the row.
    std::string Desc() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::Achievement;
