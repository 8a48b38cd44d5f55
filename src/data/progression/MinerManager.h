#pragma once
#include <map>

#include "data/MinimalFuncManager.h"
#include "data/progression/MinerBattleData.h"

namespace NuvoFramework::Persistent {

/// The saved state of the mining mode; the rest of its members come with the feature.
struct MinerLocalData : LocalDataRecord<MinerLocalData> {
    using Self = MinerLocalData;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    /// The open run as it stood at its last save.
    MinerBattleData minerBattleData;
    HD_JSON_FIELDS(HD_JSON_FIELD(BattleRoleDic), HD_JSON_FIELD(minerBattleData))
};

class MinerManager : public MinimalFuncManager<MinerManager, MinerLocalData> {
public:
    /// The id of the last unlocked miner stage, -1 while the first is locked (always, until
    /// the mining stages are kept).
    int UnlockMinerStage() const { return -1; }
    /// The bonds active for the mining formation: bond id to level.
    std::map<int, int> curFriendDic;

    /// Copies the run's progress (not its stage) into the record and marks it for saving.
    void SaveBattleData(const MinerBattleData& data);
    /// Closes the run of stage `stageId`; `isExit` when the player left it mid-battle.
    /// Until the mining mode keeps its runs this only announces `InstanceRefreshRed`.
    void FinishEnterBattle(int stageId, bool isExit);
    /// A hook at each new wave, before the wave is saved; it does nothing.
    void NextWave(const MinerBattleData&) {}
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerLocalData;
using NuvoFramework::Persistent::MinerManager;
