#pragma once
#include "config/ConfigRow.h"

/// One level of a pre-battle buff; its id is buff * 1000 + level (`LevelId`).
struct PreWarBuffLevelConfig : ConfigRow<PreWarBuffLevelConfig> {
    int ID = 0;
    int UnlockLevel = 0;
    int Cost = 0;
    int BuffLevel = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The id of level `level` of pre-battle buff `buffId`.
    static constexpr int LevelId(int buffId, int level) { return buffId * 1000 + level; }
};

extern template class ConfigRow<PreWarBuffLevelConfig>;
