/*
 * Supplies the column list of a turntable level row and holds the instantiation that its header
 * declares extern.
 */
#include "config/Build_TurntableLevelConfig.h"

const config::Fields<Build_TurntableLevelConfig::Self>& Build_TurntableLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(AddUpPrama), HD_FIELD(Cost), HD_FIELD(Exp),
                                             HD_FIELD(MaxExp)};
    return fields;
}

template class ConfigRow<Build_TurntableLevelConfig>;
