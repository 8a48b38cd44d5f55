#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the activity passes; its members come with the feature.
struct PassRewardsByPoolLocalData : LocalDataRecord<PassRewardsByPoolLocalData> {
    using Self = PassRewardsByPoolLocalData;
    HD_JSON_FIELDS()
};

class PassRewardsByPoolManager : public MinimalFuncManager<PassRewardsByPoolManager, PassRewardsByPoolLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PassRewardsByPoolLocalData;
using NuvoFramework::Persistent::PassRewardsByPoolManager;
