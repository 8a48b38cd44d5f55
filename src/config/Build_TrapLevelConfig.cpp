/*
 * Supplies the trap level row's column list and the one instantiation that its header's extern
 * template declaration relies on.
 */
#include "config/Build_TrapLevelConfig.h"

const config::Fields<Build_TrapLevelConfig::Self>& Build_TrapLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Cost), HD_FIELD(Exp), HD_FIELD(MaxExp),
                                             HD_FIELD(NeedBulidingLv)};
    return fields;
}

template class ConfigRow<Build_TrapLevelConfig>;
