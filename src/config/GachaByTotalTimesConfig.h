#pragma once
#include "config/ConfigRow.h"

/// A draw schedule over `GachaConfig` rows: phases by total draws, pity tiers, hit limits and milestones.
struct GachaByTotalTimesConfig : ConfigRow<GachaByTotalTimesConfig> {
    int ID = 0;
    config::IntList GachaNorIds;
    config::IntList GachaNorIdsCount;
    config::IntList GachaProIds;
    config::IntList GachaProCounts;
    config::StringList GachaProItem;
    config::IntList GachaExtraRewardTotalTimes;
    config::IntList GachaExtraRewardIDs;
    config::IntList GachaExtraRewardNums;
    config::IntIntMap GachaHitTimeLimit;
    config::IntList ResetHitTimeLimitDropId;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<GachaByTotalTimesConfig>;
