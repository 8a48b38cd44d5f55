#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the achievements; its members come with the feature.
struct AchievementLocalData : LocalDataRecord<AchievementLocalData> {
    using Self = AchievementLocalData;
    HD_JSON_FIELDS()
};

class AchievementManager : public MinimalFuncManager<AchievementManager, AchievementLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AchievementLocalData;
using NuvoFramework::Persistent::AchievementManager;
