#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the house; its members come with the feature.
struct HouseLocalData : LocalDataRecord<HouseLocalData> {
    using Self = HouseLocalData;
    HD_JSON_FIELDS()
};

class HouseManager : public MinimalFuncManager<HouseManager, HouseLocalData> {
public:
    /// The main house level; 0 until the house keeps its level.
    int GetHouseLevel() const { return 0; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HouseLocalData;
using NuvoFramework::Persistent::HouseManager;
