/*
 * Binds the ten columns of a gift pack to its members, each entry carrying the member's name and
 * type.
 */
#include "config/GiftPackPoolConfig.h"

const config::Fields<GiftPackPoolConfig::Self>& GiftPackPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(Name),
                                             HD_FIELD(Desc),
                                             HD_FIELD(PackType),
                                             HD_FIELD(PackPrice),
                                             HD_FIELD(PackDiscount),
                                             HD_FIELD(PackReward),
                                             HD_FIELD(PurchaseCount),
                                             HD_FIELD(PurchaseTimer),
                                             HD_FIELD(DailyPurchaseCount)};
    return fields;
}

// Pairs with the extern template in the header: this is the one place that instantiates the base
// class, and without it users of the header would fail to link.
template class ConfigRow<GiftPackPoolConfig>;
