/*
 * Names the two columns of a wave row; ID 3002 is wave 2 of stage 3.
 */
#include "config/MinerWaveConfig.h"

const config::Fields<MinerWaveConfig::Self>& MinerWaveConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(WavePool)};
    return fields;
}

template class ConfigRow<MinerWaveConfig>;
