#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A battle prop unlocked by the recycling building; one entry of the props' weighted drop pool.
struct PropConfig : ConfigRow<PropConfig> {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    int Des = 0;
    int MaxLevel = 0;
    int BuffID = 0;
    int BuffFrom = 0;
    int DropWeight = 0;
    int DropWeightP = 0;
    int DropWeightADD = 0;
    int DropWeightSubtr = 0;
    int DropWeightMin = 0;
    int DropWeightBack = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PropConfig>;
