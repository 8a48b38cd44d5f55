/*
 * Names the same four columns as PreWarBuffLevelConfig, but for its own row type.
 */
#include "config/PropLevelConfig.h"

const config::Fields<PropLevelConfig::Self>& PropLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(UnlockLevel), HD_FIELD(Cost), HD_FIELD(BuffLevel)};
    return fields;
}

template class ConfigRow<PropLevelConfig>;
