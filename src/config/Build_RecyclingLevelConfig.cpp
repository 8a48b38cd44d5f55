/*
 * Supplies the column list of a recycling level row and explicitly instantiates the row's table
 * code.
 */
#include "config/Build_RecyclingLevelConfig.h"

const config::Fields<Build_RecyclingLevelConfig::Self>& Build_RecyclingLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Cost), HD_FIELD(Exp), HD_FIELD(MaxExp)};
    return fields;
}

template class ConfigRow<Build_RecyclingLevelConfig>;
