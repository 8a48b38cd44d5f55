/*
 * Lists the gacha table's columns: the ID and six integer lists. The field list is a
 * function-local static, built on the first call and shared by later ones.
 */
#include "config/ActivityGachaConfig.h"

const config::Fields<ActivityGachaConfig::Self>& ActivityGachaConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(GachaLevelCounts),
                                             HD_FIELD(GachaLevelItems),
                                             HD_FIELD(GachaLevelItemsCost),
                                             HD_FIELD(GachaPreviewContentIDs),
                                             HD_FIELD(GachaPreviewContentNums),
                                             HD_FIELD(GachaParams)};
    return fields;
}

// Matches the header's extern template, which keeps other sources from instantiating the row class
// themselves.
template class ConfigRow<ActivityGachaConfig>;
