#pragma once
#include <string>

#include "config/ConditionTaskColumns.h"
#include "config/ConfigRow.h"

/// An achievement of a chapter; its condition is `Args`/`RelOps`/`LogOps` (see `TaskCondition`).
struct AchievementTaskConfig : ConfigRow<AchievementTaskConfig>, ConditionTaskColumns {
    int ID = 0;
    int UnlockType = 0;
    int Chapter = 0;
    std::string ChapterDisplay;
    static const config::Fields<Self>& ConfigColumns();

    /// Whether an event with these arguments passes the row's condition (`TaskCondition`).
    bool Passes(const std::vector<int>& eventArgs) const;
};

extern template class ConfigRow<AchievementTaskConfig>;
