/*
 * Binds the four columns of the advert resource table and instantiates its row class.
 */
#include "config/VideoResourcesConfig.h"

const config::Fields<VideoResourcesConfig::Self>& VideoResourcesConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(ItemID), HD_FIELD(LookMax), HD_FIELD(DownTime)};
    return fields;
}

template class ConfigRow<VideoResourcesConfig>;
