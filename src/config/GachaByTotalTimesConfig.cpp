/*
 * Binds the columns of a draw schedule, which apart from ID are all lists or maps.
 */
#include "config/GachaByTotalTimesConfig.h"

const config::Fields<GachaByTotalTimesConfig::Self>& GachaByTotalTimesConfig::ConfigColumns() {
    // Built on the first call and then shared by reference. The entries hold member pointers, not
    // values, so one list serves every row.
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(GachaNorIds),
                                             HD_FIELD(GachaNorIdsCount),
                                             HD_FIELD(GachaProIds),
                                             HD_FIELD(GachaProCounts),
                                             HD_FIELD(GachaProItem),
                                             HD_FIELD(GachaExtraRewardTotalTimes),
                                             HD_FIELD(GachaExtraRewardIDs),
                                             HD_FIELD(GachaExtraRewardNums),
                                             HD_FIELD(GachaHitTimeLimit),
                                             HD_FIELD(ResetHitTimeLimitDropId)};
    return fields;
}

template class ConfigRow<GachaByTotalTimesConfig>;
