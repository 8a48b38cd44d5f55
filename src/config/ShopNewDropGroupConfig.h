#pragma once
#include "config/ConfigRow.h"

/// A progress row of the new shop: per slot position, what the slot holds and costs.
struct ShopNewDropGroupConfig : ConfigRow<ShopNewDropGroupConfig> {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    int UnlockLevel = 0;
    int UnlockCommunity = 0;
    config::IntList GemValue;
    config::IntList GemValuePre;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ShopNewDropGroupConfig>;
