#pragma once
#include <string>

#include "config/ConfigRow.h"

/// The display data of a battle buff; the id is also that of its buff data file.
struct BattleBuffConfig : ConfigRow<BattleBuffConfig> {
    int ID = 0;
    int Name = 0;
    int Des = 0;
    std::string Icon;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<BattleBuffConfig>;
