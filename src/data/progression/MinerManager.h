#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the mining mode; its members come with the feature.
struct MinerLocalData : LocalDataRecord<MinerLocalData> {
    using Self = MinerLocalData;
    HD_JSON_FIELDS()
};

class MinerManager : public MinimalFuncManager<MinerManager, MinerLocalData> {
public:
    /// The id of the last unlocked miner stage, -1 while the first is locked (always, until
    /// the mining stages are kept).
    int UnlockMinerStage() const { return -1; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerLocalData;
using NuvoFramework::Persistent::MinerManager;
