/*
 * Names the debuff columns in cell order and instantiates the row template the header declares
 * extern.
 */
#include "config/DebuffInstanceBuffConfig.h"

const config::Fields<DebuffInstanceBuffConfig::Self>& DebuffInstanceBuffConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(BuffFrom), HD_FIELD(CommunityLevel)};
    return fields;
}

template class ConfigRow<DebuffInstanceBuffConfig>;
