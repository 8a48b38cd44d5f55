/*
 * Lists a hospital level's ID, cost and two experience columns, and instantiates its row class.
 */
#include "config/Build_HospitalLevelConfig.h"

const config::Fields<Build_HospitalLevelConfig::Self>& Build_HospitalLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Cost), HD_FIELD(Exp), HD_FIELD(MaxExp)};
    return fields;
}

template class ConfigRow<Build_HospitalLevelConfig>;
