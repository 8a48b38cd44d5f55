#pragma once
#include <string>

#include "config/ConfigRow.h"

/// An enemy or summoned soldier; `Type` 0 enters a wave as a boss, 2 as a summoned enemy.
struct SoldierConfig : ConfigRow<SoldierConfig> {
    int ID = 0;
    int Name = 0;
    int SoldierType = 0;
    int Type = 0;
    std::string Icon;
    std::string Prefab;
    int Des = 0;
    int AttrDes = 0;
    int Attack = 0;
    int Hp = 0;
    int Action = 0;
    int SoldierLv = 0;
    float HpTime = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<SoldierConfig>;
