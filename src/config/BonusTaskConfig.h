#pragma once
#include "config/ConfigRow.h"

/// A bonus task of the home page's fixed sequence, claimed in file order.
struct BonusTaskConfig : ConfigRow<BonusTaskConfig> {
    int ID = 0;
    int Des = 0;
    int TaskTP = 0;
    int Arg1 = 0;
    int Arg2 = 0;
    int Arg3 = 0;
    int AllPro = 0;
    int ComparisonType = 0;
    int AwardID = 0;
    int AwardNum = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<BonusTaskConfig>;
