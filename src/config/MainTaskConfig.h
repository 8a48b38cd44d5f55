#pragma once
#include <string>

#include "config/ConfigRow.h"
#include "config/CounterTaskColumns.h"

/// A link of the main task chain; `NextTask` below 1 ends the chain.
struct MainTaskConfig : ConfigRow<MainTaskConfig>, CounterTaskColumns {
    int ID = 0;
    int NextTask = 0;
    int MianBtnsToggle = 0;
    std::string MenueName;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<MainTaskConfig>;
