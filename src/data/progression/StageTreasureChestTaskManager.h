#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the stage treasure chests; its members come with the feature.
struct StageTreasureChestTaskLocalData : LocalDataRecord<StageTreasureChestTaskLocalData> {
    using Self = StageTreasureChestTaskLocalData;
    HD_JSON_FIELDS()
};

class StageTreasureChestTaskManager : public MinimalFuncManager<StageTreasureChestTaskManager, StageTreasureChestTaskLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::StageTreasureChestTaskLocalData;
using NuvoFramework::Persistent::StageTreasureChestTaskManager;
