#pragma once
#include "config/ConfigRow.h"

/// One chest of the kill-counter chain; the rows form the chain in file order.
struct StageTreasureChestTaskConfig : ConfigRow<StageTreasureChestTaskConfig> {
    int ID = 0;
    int Type = 0;
    int DropID = 0;
    int DropIDNum = 0;
    int Target = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<StageTreasureChestTaskConfig>;
