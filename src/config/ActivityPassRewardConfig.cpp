/*
 * Lists the five integer columns of the pass settings and instantiates the row class that the
 * header declares extern.
 */
#include "config/ActivityPassRewardConfig.h"

const config::Fields<ActivityPassRewardConfig::Self>& ActivityPassRewardConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(ExpPerLevel), HD_FIELD(TaskMaxLevel),
                                             HD_FIELD(PurchasePrice), HD_FIELD(PassRewardMaxNum)};
    return fields;
}

template class ConfigRow<ActivityPassRewardConfig>;
