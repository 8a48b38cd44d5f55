#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A level of a chapter pass; rows with the same `Chapter` form one pass, in list order.
struct PassRewardsConfig : ConfigRow<PassRewardsConfig> {
    int ID = 0;
    config::IntList PackId;
    int Chapter = 0;
    std::string ChapterDisplay;
    int UnlockStageID = 0;
    int FreeAwardID = 0;
    int FreeAwardNum = 0;
    config::IntList VipAwardID;
    config::IntList VipAwardNum;
    int IsFreeTipAward = 0;
    config::IntList IsVipTipAward;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PassRewardsConfig>;
