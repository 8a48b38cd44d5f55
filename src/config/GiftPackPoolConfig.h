/*
 * Declares a gift pack row made of integers, one integer list and one integer map. Numbers start
 * at 0 and containers empty until a column is written.
 */
#pragma once
#include "config/ConfigRow.h"

/// A pack that activity gift-pack pools draw from.
struct GiftPackPoolConfig : ConfigRow<GiftPackPoolConfig> {
    int ID = 0;
    int Name = 0;
    config::IntList Desc;
    int PackType = 0;
    int PackPrice = 0;
    int PackDiscount = 0;
    config::IntIntMap PackReward;
    int PurchaseCount = 0;
    int PurchaseTimer = 0;
    int DailyPurchaseCount = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GiftPackPoolConfig>;
