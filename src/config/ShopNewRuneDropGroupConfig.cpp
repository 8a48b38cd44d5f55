/*
 * Binds the rune gacha's progress columns, keeping `DropBaseConfig` as raw strings that
 * `RuleOfBox` parses on each call.
 */
#include "config/ShopNewRuneDropGroupConfig.h"

const config::Fields<ShopNewRuneDropGroupConfig::Self>& ShopNewRuneDropGroupConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),          HD_FIELD(DropGroups),      HD_FIELD(DropGroupsNumber),
        HD_FIELD(UnlockLevel), HD_FIELD(UnlockCommunity), HD_FIELD(DropBaseConfig),
        HD_FIELD(Price)};
    return fields;
}

template class ConfigRow<ShopNewRuneDropGroupConfig>;
