#pragma once
#include <string>

#include "config/ConfigRow.h"

/// An achievement of a chapter; its condition is `Args`/`RelOps`/`LogOps` (see `TaskCondition`).
struct AchievementTaskConfig : ConfigRow<AchievementTaskConfig> {
    int ID = 0;
    int UnlockType = 0;
    int Chapter = 0;
    std::string ChapterDisplay;
    int Des = 0;
    int TaskTP = 0;
    config::StringList Args;
    config::StringList RelOps;
    config::StringList LogOps;
    int Target = 0;
    int AwardID = 0;
    int AwardNum = 0;
    int Order = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// Whether an event with these arguments passes the row's condition (`TaskCondition`).
    bool Passes(const std::vector<int>& eventArgs) const;
};

extern template class ConfigRow<AchievementTaskConfig>;
