#pragma once
#include "config/ConfigRow.h"

/// The extra gacha of an activity: two draw buttons (positions 0 and 1) and the slot preview.
struct ActivityGachaConfig : ConfigRow<ActivityGachaConfig> {
    int ID = 0;
    config::IntList GachaLevelCounts;
    config::IntList GachaLevelItems;
    config::IntList GachaLevelItemsCost;
    config::IntList GachaPreviewContentIDs;
    config::IntList GachaPreviewContentNums;
    config::IntList GachaParams;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ActivityGachaConfig>;
