#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A pool page filled in advance with `PreloadAmount` instances of `resPath`.
struct SpawnConfig : ConfigRow<SpawnConfig> {
    /// Far above any page the game fills; more would only hold the start-up and its memory.
    static constexpr int MaxPreloadAmount = 1000;

    int ID = 0;
    std::string SpawnType;
    std::string resPath;
    int PreloadAmount = 0;
    static const config::Fields<Self>& ConfigColumns();
    /// A `PreloadAmount` outside 0 to `MaxPreloadAmount` is logged with the row and bounded.
    void CheckRow();
};

extern template class ConfigRow<SpawnConfig>;
