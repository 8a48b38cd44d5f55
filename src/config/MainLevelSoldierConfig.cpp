/*
 * Lists the soldier row's four cells in table order and instantiates its row code.
 */
#include "config/MainLevelSoldierConfig.h"

const config::Fields<MainLevelSoldierConfig::Self>& MainLevelSoldierConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Attack), HD_FIELD(Hp), HD_FIELD(SoldierID)};
    return fields;
}

template class ConfigRow<MainLevelSoldierConfig>;
