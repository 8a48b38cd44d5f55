#pragma once
#include "config/ConfigRow.h"

/// Which `GiftPackPoolConfig` rows form one gift-pack pool.
struct GiftPackByPoolConfig : ConfigRow<GiftPackByPoolConfig> {
    int ID = 0;
    int PoolStartID = 0;
    int PoolEndID = 0;
    config::IntList PoolCustomIDs;
    static const config::Fields<Self>& ConfigColumns();

    /// The pool's pack ids (`PoolRange`).
    std::vector<int> PoolIds() const;
};

extern template class ConfigRow<GiftPackByPoolConfig>;
