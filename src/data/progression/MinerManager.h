#pragma once
#include <map>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the mining mode; the rest of its members come with the feature.
struct MinerLocalData : LocalDataRecord<MinerLocalData> {
    using Self = MinerLocalData;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(BattleRoleDic))
};

class MinerManager : public MinimalFuncManager<MinerManager, MinerLocalData> {
public:
    /// The id of the last unlocked miner stage, -1 while the first is locked (always, until
    /// the mining stages are kept).
    int UnlockMinerStage() const { return -1; }
    /// The bonds active for the mining formation: bond id to level.
    std::map<int, int> curFriendDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerLocalData;
using NuvoFramework::Persistent::MinerManager;
