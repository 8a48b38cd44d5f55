#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A price line of the trading mini-game: the relative change at nodes 1, 2, ...
struct QiHuoLineConfig : ConfigRow<QiHuoLineConfig> {
    int ID = 0;
    int Type = 0;
    config::FloatList NodeList;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<QiHuoLineConfig>;
