#pragma once
#include <string>

#include "config/ConfigRow.h"

/// An area of the community, the buildings standing in it and their level caps while it is the last unlocked one.
struct CommunityAreaConfig : ConfigRow<CommunityAreaConfig> {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    int UnlockLevel = 0;
    std::string PerfabPath;
    config::IntList BuildIDList;
    config::IntList UnlockRole;
    config::IntIntMap BuildMaxLevel;
    int ShopBlessingBag = 0;
    int AwardID = 0;
    int AwardNum = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<CommunityAreaConfig>;
