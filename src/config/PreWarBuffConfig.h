#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A pre-battle buff of the wish tree: its battle buff, target and draw weights.
struct PreWarBuffConfig : ConfigRow<PreWarBuffConfig> {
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

extern template class ConfigRow<PreWarBuffConfig>;
