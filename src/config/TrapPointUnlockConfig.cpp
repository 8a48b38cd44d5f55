/*
 * Binds the two columns of the trap point table and instantiates its row class.
 */
#include "config/TrapPointUnlockConfig.h"

const config::Fields<TrapPointUnlockConfig::Self>& TrapPointUnlockConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(LevelID)};
    return fields;
}

template class ConfigRow<TrapPointUnlockConfig>;
