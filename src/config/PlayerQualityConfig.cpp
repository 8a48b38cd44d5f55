/*
 * Names the six columns of a role quality row and instantiates its row base.
 */
#include "config/PlayerQualityConfig.h"

const config::Fields<PlayerQualityConfig::Self>& PlayerQualityConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Color1), HD_FIELD(Color2), HD_FIELD(FrameBG), HD_FIELD(GemPrice)};
    return fields;
}

template class ConfigRow<PlayerQualityConfig>;
