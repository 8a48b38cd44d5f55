#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the ad-free card; its members come with the feature.
struct AdFreeLocalData : LocalDataRecord<AdFreeLocalData> {
    using Self = AdFreeLocalData;
    HD_JSON_FIELDS()
};

class AdFreeManager : public MinimalFuncManager<AdFreeManager, AdFreeLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AdFreeLocalData;
using NuvoFramework::Persistent::AdFreeManager;
