/*
 * Places the nine shared counter task columns between ID and ActiveValue, matching the cell order.
 */
#include "config/DaliyTaskConfig.h"

const config::Fields<DaliyTaskConfig::Self>& DaliyTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        {HD_FIELD(ID)}, CounterTaskColumns::Columns<Self>(), {HD_FIELD(ActiveValue)}};
    return fields;
}

template class ConfigRow<DaliyTaskConfig>;
