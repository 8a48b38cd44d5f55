#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the house; its members come with the feature.
struct HouseLocalData : LocalDataRecord<HouseLocalData> {
    using Self = HouseLocalData;
    HD_JSON_FIELDS()
};

class HouseManager : public MinimalFuncManager<HouseManager, HouseLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::HouseLocalData;
using NuvoFramework::Persistent::HouseManager;
