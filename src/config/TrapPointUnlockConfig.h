#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A trap point, open once the current main stage is at least `LevelID`.
struct TrapPointUnlockConfig : ConfigRow<TrapPointUnlockConfig> {
    int ID = 0;
    int LevelID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<TrapPointUnlockConfig>;
