#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A role bond: the roles of `Friends` fielded together give buff `BuffID` to group `BuffFrom`.
struct FriendConfig : ConfigRow<FriendConfig> {
    int ID = 0;
    int Name = 0;
    int BuffID = 0;
    config::IntList Friends;
    int NeedLevel = 0;
    int BuffLevelSpace = 0;
    int BuffFrom = 0;
    int MaxLevel = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<FriendConfig>;
