/*
 * Binds the new shop's progress columns, where `GemValue` comes before `GemValuePre`; both are
 * integer lists, so only their position tells them apart.
 */
#include "config/ShopNewDropGroupConfig.h"

const config::Fields<ShopNewDropGroupConfig::Self>& ShopNewDropGroupConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),          HD_FIELD(DropGroups),      HD_FIELD(DropGroupsNumber),
        HD_FIELD(UnlockLevel), HD_FIELD(UnlockCommunity), HD_FIELD(GemValue),
        HD_FIELD(GemValuePre)};
    return fields;
}

template class ConfigRow<ShopNewDropGroupConfig>;
