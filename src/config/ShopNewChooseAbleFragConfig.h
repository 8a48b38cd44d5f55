#pragma once
#include "config/ConfigRow.h"

/// A progress row of the paid fragment offers, one position per offered role quality.
struct ShopNewChooseAbleFragConfig : ConfigRow<ShopNewChooseAbleFragConfig> {
    int ID = 0;
    config::IntList FragRoleQulity;
    config::IntList FragNum;
    int UnlockLevel = 0;
    int UnlockCommunity = 0;
    config::IntList PackID;
    config::IntList Discount;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ShopNewChooseAbleFragConfig>;
