#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A quality grade of the roles: name, colours, card frame and fragment price.
struct PlayerQualityConfig : ConfigRow<PlayerQualityConfig> {
    int ID = 0;
    int Name = 0;
    std::string Color1;
    std::string Color2;
    std::string FrameBG;
    int GemPrice = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PlayerQualityConfig>;
