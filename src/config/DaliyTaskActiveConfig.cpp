/*
 * Lists the chest columns in cell order and holds the instantiation that the header's extern
 * template refers to.
 */
#include "config/DaliyTaskActiveConfig.h"

const config::Fields<DaliyTaskActiveConfig::Self>& DaliyTaskActiveConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(ActiveValue), HD_FIELD(AwardID),
                                             HD_FIELD(AwardNum)};
    return fields;
}

template class ConfigRow<DaliyTaskActiveConfig>;
