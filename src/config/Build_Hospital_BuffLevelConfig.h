#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One level of a buff the hospital sells; the id is buff number * 1000 + level (`RowId`).
struct Build_Hospital_BuffLevelConfig : ConfigRow<Build_Hospital_BuffLevelConfig> {
    int ID = 0;
    std::string Icon;
    int Name = 0;
    int Des = 0;
    int UnlockLevel = 0;
    int Cost = 0;
    int BuffID = 0;
    int BuffFrom = 0;
    int BuffLevel = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The row of level `level` of buff `buff`.
    static constexpr int RowId(int buff, int level) { return buff * 1000 + level; }
    static constexpr int BuffNumberOf(int id) { return id / 1000; }
    static constexpr int LevelOf(int id) { return id % 1000; }
};

extern template class ConfigRow<Build_Hospital_BuffLevelConfig>;
