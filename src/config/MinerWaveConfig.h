#pragma once
#include "config/ConfigRow.h"

/// The candidate contents of one wave of a mining stage; its id is stage * 1000 + wave (`WaveId`).
struct MinerWaveConfig : ConfigRow<MinerWaveConfig> {
    int ID = 0;
    config::IntList WavePool;
    static const config::Fields<Self>& ConfigColumns();

    /// The id of wave `wave` (from 1) of mining stage `stageId`.
    static constexpr int WaveId(int stageId, int wave) { return stageId * 1000 + wave; }
};

extern template class ConfigRow<MinerWaveConfig>;
