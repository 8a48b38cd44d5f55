#pragma once
#include <string>

#include "config/ConfigRow.h"

/// The display data of an active skill; the id is also that of its battle skill data file.
struct SkillBaseConfig : ConfigRow<SkillBaseConfig> {
    int ID = 0;
    int Name = 0;
    int Type = 0;
    int Des = 0;
    int UpDes = 0;
    std::string Icon;
    int EnergyPower = 0;
    int IsNormalAttack = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<SkillBaseConfig>;
