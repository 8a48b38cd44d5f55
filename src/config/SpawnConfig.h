#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A pool page filled in advance with `PreloadAmount` instances of `resPath`.
struct SpawnConfig : ConfigRow<SpawnConfig> {
    int ID = 0;
    std::string SpawnType;
    std::string resPath;
    int PreloadAmount = 0;
    static const config::Fields<Self>& ConfigColumns();
};
