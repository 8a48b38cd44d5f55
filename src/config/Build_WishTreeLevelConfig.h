#pragma once
#include "config/ConfigRow.h"

/// A level of the wish tree.
struct Build_WishTreeLevelConfig : ConfigRow<Build_WishTreeLevelConfig> {
    int ID = 0;
    int Cost = 0;
    int Exp = 0;
    int MaxExp = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_WishTreeLevelConfig>;
