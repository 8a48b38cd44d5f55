/*
 * Declares the trap level row, its columns zero until filled, and leaves its table code to be
 * instantiated in one source.
 */
#pragma once
#include "config/ConfigRow.h"

/// A level of the trap workshop.
struct Build_TrapLevelConfig : ConfigRow<Build_TrapLevelConfig> {
    int ID = 0;
    int Cost = 0;
    int Exp = 0;
    // Cumulative exp that ends this level's bar; BuildingLevels takes the bar's start from the row
    // before.
    int MaxExp = 0;
    int NeedBulidingLv = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_TrapLevelConfig>;
