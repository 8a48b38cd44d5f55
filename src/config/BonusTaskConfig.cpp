/*
 * Joins the row's own ID with the column list shared by counter tasks.
 */
#include "config/BonusTaskConfig.h"

const config::Fields<BonusTaskConfig::Self>& BonusTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{{HD_FIELD(ID)}, CounterTaskColumns::Columns<Self>()};
    return fields;
}

template class ConfigRow<BonusTaskConfig>;
