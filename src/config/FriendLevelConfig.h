#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One level of a bond; its id is (bond id mod 20000) * 1000 + level (`LevelId`).
struct FriendLevelConfig : ConfigRow<FriendLevelConfig> {
    int ID = 0;
    int UnlockLevel = 0;
    int Cost = 0;
    int BuffLevel = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The id of level `level` of bond `bondId`.
    static constexpr int LevelId(int bondId, int level) { return bondId % 20000 * 1000 + level; }
};

extern template class ConfigRow<FriendLevelConfig>;
