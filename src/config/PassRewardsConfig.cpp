/*
 * Names the eleven columns of a chapter pass level and instantiates the row base for it.
 */
#include "config/PassRewardsConfig.h"

const config::Fields<PassRewardsConfig::Self>& PassRewardsConfig::ConfigColumns() {
    // The test helper PassRewardsConfigTable spells the same names in the same order, so a column
    // added or renamed here leaves that fixture out of step until it is changed too.
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(PackId),
                                             HD_FIELD(Chapter),
                                             HD_FIELD(ChapterDisplay),
                                             HD_FIELD(UnlockStageID),
                                             HD_FIELD(FreeAwardID),
                                             HD_FIELD(FreeAwardNum),
                                             HD_FIELD(VipAwardID),
                                             HD_FIELD(VipAwardNum),
                                             HD_FIELD(IsFreeTipAward),
                                             HD_FIELD(IsVipTipAward)};
    return fields;
}

template class ConfigRow<PassRewardsConfig>;
