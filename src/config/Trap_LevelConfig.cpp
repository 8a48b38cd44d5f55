/*
 * Binds the columns of the trap level table to their fields and instantiates the row class that
 * the header declares extern.
 */
#include "config/Trap_LevelConfig.h"

const config::Fields<Trap_LevelConfig::Self>& Trap_LevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),     HD_FIELD(Icon),        HD_FIELD(Name),
                                             HD_FIELD(Des),    HD_FIELD(UnlockLevel), HD_FIELD(Cost),
                                             HD_FIELD(Attack), HD_FIELD(TrapStar)};
    return fields;
}

template class ConfigRow<Trap_LevelConfig>;
