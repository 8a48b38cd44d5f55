#pragma once
#include "config/ConfigRow.h"

/// A gacha pool, drawn only through a `GachaByTotalTimesConfig` schedule.
struct GachaConfig : ConfigRow<GachaConfig> {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    config::IntList IsCanNew;
    config::IntList ExAddWeight;
    config::IntList DropWeight;
    config::IntList DropWeightP;
    config::IntList DropWeightADD;
    config::IntList DropWeightSubtr;
    config::IntList DropWeightMin;
    config::IntList DropWeightBack;
    int UnlockCommunity = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GachaConfig>;
