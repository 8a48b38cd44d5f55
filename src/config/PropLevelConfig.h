#pragma once
#include "config/ConfigRow.h"

/// One level of a prop; the id is prop * 1000 + level (`LevelId`), level 0 the locked prop.
struct PropLevelConfig : ConfigRow<PropLevelConfig> {
    int ID = 0;
    int UnlockLevel = 0;
    int Cost = 0;
    int BuffLevel = 0;
    static const config::Fields<Self>& ConfigColumns();

    static constexpr int LevelId(int propId, int level) { return propId * 1000 + level; }
};

extern template class ConfigRow<PropLevelConfig>;
