/*
 * Lists the four buff display columns and holds the row class's single explicit instantiation.
 */
#include "config/BattleBuffConfig.h"

const config::Fields<BattleBuffConfig::Self>& BattleBuffConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Des), HD_FIELD(Icon)};
    return fields;
}

template class ConfigRow<BattleBuffConfig>;
