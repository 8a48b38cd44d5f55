#pragma once
#include <cstdint>
#include <map>

#include "data/persistence/RecordFields.h"

namespace NuvoFramework::Persistent {

/// The data of one mining run, handed from battle to battle of the run.
struct MinerBattleData {
    using Self = MinerBattleData;
    /// The run's stage; below 1 means no run.
    int StageID = -1;
    /// Waves reached in this run.
    int CurWave = 0;
    /// The house's HP at the last save.
    std::int64_t HouseHp = 0;
    int CurExp = 0;
    /// Buff choices made in the run.
    int SeletectBuffCount = 0;
    /// `MinerBuffConfig` id to the times it was chosen.
    std::map<int, int> BuffDic;

    void ResetData() { *this = MinerBattleData(); }
    HD_JSON_FIELDS(HD_JSON_FIELD(StageID), HD_JSON_FIELD(CurWave), HD_JSON_FIELD(HouseHp), HD_JSON_FIELD(CurExp),
                   HD_JSON_FIELD(SeletectBuffCount), HD_JSON_FIELD(BuffDic))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerBattleData;
