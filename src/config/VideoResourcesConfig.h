#pragma once
#include "config/ConfigRow.h"

/// A resource that can be obtained by watching adverts, with its daily limit and wait.
struct VideoResourcesConfig : ConfigRow<VideoResourcesConfig> {
    int ID = 0;
    int ItemID = 0;
    int LookMax = 0;
    int DownTime = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<VideoResourcesConfig>;
