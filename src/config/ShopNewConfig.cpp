/*
 * Binds the five integer columns of a shop slot; since all share one type, swapped entries would
 * load without a type error.
 */
#include "config/ShopNewConfig.h"

const config::Fields<ShopNewConfig::Self>& ShopNewConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Type), HD_FIELD(PurchaseCount),
                                             HD_FIELD(PurchaseTimer), HD_FIELD(Category)};
    return fields;
}

template class ConfigRow<ShopNewConfig>;
