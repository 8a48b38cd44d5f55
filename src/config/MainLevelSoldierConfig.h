#pragma once
#include "config/ConfigRow.h"

/// Soldier values by id; served like every table, read by nothing in the game.
struct MainLevelSoldierConfig : ConfigRow<MainLevelSoldierConfig> {
    int ID = 0;
    int Attack = 0;
    int Hp = 0;
    int SoldierID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<MainLevelSoldierConfig>;
