#include "config/SpawnConfig.h"

const config::Fields<SpawnConfig::Self>& SpawnConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(SpawnType), HD_FIELD(resPath),
                                             HD_FIELD(PreloadAmount)};
    return fields;
}
