#pragma once
#include "config/ConfigRow.h"
#include "config/CounterTaskColumns.h"

/// A daily counter task; claiming its reward adds `ActiveValue` activeness points.
struct DaliyTaskConfig : ConfigRow<DaliyTaskConfig>, CounterTaskColumns {
    int ID = 0;
    int ActiveValue = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<DaliyTaskConfig>;
