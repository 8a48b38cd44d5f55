#pragma once
#include "config/ConfigRow.h"

/// An activity pass: its levels and the products that open its paid tiers.
struct PassRewardsByPoolConfig : ConfigRow<PassRewardsByPoolConfig> {
    int ID = 0;
    int PoolStartID = 0;
    int PoolEndID = 0;
    config::IntList PoolCustomIDs;
    config::IntList PackIds;
    config::IntList Discounts;
    static const config::Fields<Self>& ConfigColumns();

    /// The pass's level ids (`PoolRange`).
    std::vector<int> PoolIds() const;
};

extern template class ConfigRow<PassRewardsByPoolConfig>;
