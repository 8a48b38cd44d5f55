/*
 * Binds the five columns of the chest table to their members and instantiates the row template for
 * it.
 */
#include "config/StageTreasureChestTaskConfig.h"

const config::Fields<StageTreasureChestTaskConfig::Self>& StageTreasureChestTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Type), HD_FIELD(DropID), HD_FIELD(DropIDNum), HD_FIELD(Target)};
    return fields;
}

template class ConfigRow<StageTreasureChestTaskConfig>;
