#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the mining mode; its members come with the feature.
struct MinerLocalData : LocalDataRecord<MinerLocalData> {
    using Self = MinerLocalData;
    HD_JSON_FIELDS()
};

class MinerManager : public MinimalFuncManager<MinerManager, MinerLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerLocalData;
using NuvoFramework::Persistent::MinerManager;
