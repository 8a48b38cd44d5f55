/*
 * Names the columns of an activity pass and resolves its level ids through PoolRange.
 */
#include "config/PassRewardsByPoolConfig.h"

#include "config/PoolRange.h"

const config::Fields<PassRewardsByPoolConfig::Self>& PassRewardsByPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),        HD_FIELD(PoolStartID),
                                             HD_FIELD(PoolEndID), HD_FIELD(PoolCustomIDs),
                                             HD_FIELD(PackIds),   HD_FIELD(Discounts)};
    return fields;
}

std::vector<int> PassRewardsByPoolConfig::PoolIds() const {
    // The template overload reads PoolStartID, PoolEndID, PoolCustomIDs and ID by name, so these
    // members must keep their names.
    return PoolRange::Ids(*this);
}

template class ConfigRow<PassRewardsByPoolConfig>;
