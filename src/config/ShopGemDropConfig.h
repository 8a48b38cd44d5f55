#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A step of the advert ladder of free diamonds, used in list order.
struct ShopGemDropConfig : ConfigRow<ShopGemDropConfig> {
    int ID = 0;
    int GemNum = 0;
    std::string Icon;
    int Name = 0;
    float Discount = 0;
    int ADNum = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ShopGemDropConfig>;
