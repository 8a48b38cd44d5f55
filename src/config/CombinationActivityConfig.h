#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A combination activity: its look and the ids of its task pool, pass, gachas, trial and gift packs.
struct CombinationActivityConfig : ConfigRow<CombinationActivityConfig> {
    int ID = 0;
    int Name = 0;
    int Desc = 0;
    config::StringList Bg;
    std::string Banner;
    int IsBack = 0;
    std::string Icon;
    std::string EntryPop;
    std::string UI;
    int RoleID = 0;
    config::FloatList SpineAnchorPos;
    config::FloatList SpineLocalScale;
    config::IntList Unlock;
    int GachaConfigId = 0;
    int ExtraActivityGachaConfigId = 0;
    int PassRewardConfigId = 0;
    int PassRewardUnlockType = 0;
    int ActivityPassRewardLLevelConfigId = 0;
    int TaskConfigId = 0;
    int TaskRewardTimes = 0;
    int TrialLevelConfigId = 0;
    int GiftPackConfigId = 0;
    int OnlyActivity = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<CombinationActivityConfig>;
