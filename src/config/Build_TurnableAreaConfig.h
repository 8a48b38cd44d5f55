#pragma once
#include "config/ConfigRow.h"

/// A sector of the turntable's wheel, in wheel order, with its weighted-pool columns.
struct Build_TurnableAreaConfig : ConfigRow<Build_TurnableAreaConfig> {
    int ID = 0;
    float Angle = 0;
    int Reward = 0;
    int BaseNum = 0;
    float AddNum = 0;
    int DropWeight = 0;
    int DropWeightP = 0;
    int DropWeightADD = 0;
    int DropWeightSubtr = 0;
    int DropWeightMin = 0;
    int DropWeightBack = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_TurnableAreaConfig>;
