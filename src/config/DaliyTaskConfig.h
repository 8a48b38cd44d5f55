#pragma once
#include "config/ConfigRow.h"

/// A daily counter task; claiming its reward adds `ActiveValue` activeness points.
struct DaliyTaskConfig : ConfigRow<DaliyTaskConfig> {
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
    int ActiveValue = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<DaliyTaskConfig>;
