/*
 * Supplies the wish tree level row's column list and the instantiation its header declares extern.
 */
#include "config/Build_WishTreeLevelConfig.h"

const config::Fields<Build_WishTreeLevelConfig::Self>& Build_WishTreeLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Cost), HD_FIELD(Exp), HD_FIELD(MaxExp)};
    return fields;
}

template class ConfigRow<Build_WishTreeLevelConfig>;
