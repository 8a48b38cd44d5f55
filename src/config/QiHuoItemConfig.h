#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A commodity of the trading mini-game and the range of its buying-price factor.
struct QiHuoItemConfig : ConfigRow<QiHuoItemConfig> {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    float MaxRandom = 0;
    float MinRandom = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<QiHuoItemConfig>;
