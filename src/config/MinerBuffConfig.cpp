/*
 * Lists the eight columns of a mining buff card in a static that the first call builds and later
 * calls share.
 */
#include "config/MinerBuffConfig.h"

const config::Fields<MinerBuffConfig::Self>& MinerBuffConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),    HD_FIELD(Name),   HD_FIELD(Icon),     HD_FIELD(Des),
                                             HD_FIELD(Color), HD_FIELD(BuffID), HD_FIELD(BuffFrom), HD_FIELD(MaxNum)};
    return fields;
}

template class ConfigRow<MinerBuffConfig>;
