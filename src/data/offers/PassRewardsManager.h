#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the chapter pass; its members come with the feature.
struct PassRewardsLocalData : LocalDataRecord<PassRewardsLocalData> {
    using Self = PassRewardsLocalData;
    HD_JSON_FIELDS()
};

class PassRewardsManager : public MinimalFuncManager<PassRewardsManager, PassRewardsLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PassRewardsLocalData;
using NuvoFramework::Persistent::PassRewardsManager;
