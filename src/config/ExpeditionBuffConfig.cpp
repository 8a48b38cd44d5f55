/*
 * Binds the two integer columns of an expedition buff row to its members.
 */
#include "config/ExpeditionBuffConfig.h"

const config::Fields<ExpeditionBuffConfig::Self>& ExpeditionBuffConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(BuffFrom)};
    return fields;
}

template class ConfigRow<ExpeditionBuffConfig>;
