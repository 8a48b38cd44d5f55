#pragma once
#include "config/ConfigRow.h"

/// A level of an activity pass; each tier element of `VipAwardID`/`VipAwardNum` is an "a|b" list.
struct PassRewardsPoolConfig : ConfigRow<PassRewardsPoolConfig> {
    int ID = 0;
    int UnlockValue = 0;
    config::IntList FreeAwardID;
    config::IntList FreeAwardNum;
    config::StringList VipAwardID;
    config::StringList VipAwardNum;
    static const config::Fields<Self>& ConfigColumns();

    /// The rewards of paid tier `tier` at this level: ids and counts paired position by
    /// position, equal ids added up.
    config::IntIntMap TierRewards(std::size_t tier) const;
    /// Whether tier `tier` has some count above 0 at this level.
    bool HasTierReward(std::size_t tier) const;
};

extern template class ConfigRow<PassRewardsPoolConfig>;
