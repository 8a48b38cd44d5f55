#pragma once
#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the stage treasure chests; its members come with the feature.
struct StageTreasureChestTaskLocalData : LocalDataRecord<StageTreasureChestTaskLocalData> {
    using Self = StageTreasureChestTaskLocalData;
    HD_JSON_FIELDS()
};

/// So far the main battles' kills only reach it; the chest chain comes with the feature.
class StageTreasureChestTaskManager
    : public MinimalFuncManager<StageTreasureChestTaskManager, StageTreasureChestTaskLocalData> {
public:
    /// Raised with every kill counted.
    engine::Delegate<void(int)> ProgressUpdated;

    /// The kill hook of the main battles: `count` more kills toward the current chest.
    void UpdateProgress(int count) { ProgressUpdated.Invoke(count); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::StageTreasureChestTaskLocalData;
using NuvoFramework::Persistent::StageTreasureChestTaskManager;
