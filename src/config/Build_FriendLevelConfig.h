#pragma once
#include "config/ConfigRow.h"

/// A level of the withdrawn friend building; loaded, read by nothing.
struct Build_FriendLevelConfig : ConfigRow<Build_FriendLevelConfig> {
    int ID = 0;
    int Cost = 0;
    int Exp = 0;
    int MaxExp = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_FriendLevelConfig>;
