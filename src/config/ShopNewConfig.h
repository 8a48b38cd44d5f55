#pragma once
#include "config/ConfigRow.h"

/// A product slot of the new shop; `Type` -1 makes a role-shard slot.
struct ShopNewConfig : ConfigRow<ShopNewConfig> {
    int ID = 0;
    int Type = 0;
    int PurchaseCount = 0;
    int PurchaseTimer = 0;
    int Category = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ShopNewConfig>;
