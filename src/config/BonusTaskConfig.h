#pragma once
#include "config/ConfigRow.h"
#include "config/CounterTaskColumns.h"

/// A bonus task of the home page's fixed sequence, claimed in file order.
struct BonusTaskConfig : ConfigRow<BonusTaskConfig>, CounterTaskColumns {
    int ID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<BonusTaskConfig>;
