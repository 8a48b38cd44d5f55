#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A link of the main task chain; `NextTask` below 1 ends the chain.
struct MainTaskConfig : ConfigRow<MainTaskConfig> {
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
    int NextTask = 0;
    int MianBtnsToggle = 0;
    std::string MenueName;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<MainTaskConfig>;
