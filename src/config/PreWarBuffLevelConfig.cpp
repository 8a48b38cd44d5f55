/*
 * Names the four columns of a buff level row; ID 3002 is level 2 of buff 3.
 */
#include "config/PreWarBuffLevelConfig.h"

const config::Fields<PreWarBuffLevelConfig::Self>& PreWarBuffLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(UnlockLevel), HD_FIELD(Cost), HD_FIELD(BuffLevel)};
    return fields;
}

template class ConfigRow<PreWarBuffLevelConfig>;
