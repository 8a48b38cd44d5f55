/*
 * Binds the columns that describe a pool's pack ids and passes the whole row to PoolRange, which
 * works out the ids.
 */
#include "config/GiftPackByPoolConfig.h"

#include "config/PoolRange.h"

const config::Fields<GiftPackByPoolConfig::Self>& GiftPackByPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(PoolStartID), HD_FIELD(PoolEndID),
                                             HD_FIELD(PoolCustomIDs)};
    return fields;
}

std::vector<int> GiftPackByPoolConfig::PoolIds() const {
    return PoolRange::Ids(*this);
}

template class ConfigRow<GiftPackByPoolConfig>;
