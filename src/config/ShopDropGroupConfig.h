#pragma once
#include "config/ConfigRow.h"

/// A progress row of the shelf shop: its weighted shelf pool and the price of each entry.
struct ShopDropGroupConfig : ConfigRow<ShopDropGroupConfig> {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    config::IntList Discounts;
    config::IntList DropWeight;
    config::IntList DropWeightP;
    config::IntList DropWeightADD;
    config::IntList DropWeightSubtr;
    config::IntList DropWeightMin;
    config::IntList DropWeightBack;
    int UnlockLevel = 0;
    int UnlockCommunity = 0;
    config::IntList GemValue;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ShopDropGroupConfig>;
