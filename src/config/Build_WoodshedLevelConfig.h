#pragma once
#include "config/ConfigRow.h"
#include "config/ProducerLevelColumns.h"

/// A level of the woodshed (row of level L at list position L - 1).
struct Build_WoodshedLevelConfig : ConfigRow<Build_WoodshedLevelConfig>, ProducerLevelColumns {
    int ID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_WoodshedLevelConfig>;
