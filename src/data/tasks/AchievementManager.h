#pragma once
#include <vector>

#include "config/AchievementType.h"
#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the achievements; its members come with the feature.
struct AchievementLocalData : LocalDataRecord<AchievementLocalData> {
    using Self = AchievementLocalData;
    HD_JSON_FIELDS()
};

/// So far the progress events reach it and change nothing; the achievements come with the feature.
class AchievementManager : public MinimalFuncManager<AchievementManager, AchievementLocalData> {
public:
    /// Raised with every event that reaches the achievements.
    engine::Delegate<void(AchievementType, const std::vector<int>&)> Triggered;

    void TriggerAchievementTask(AchievementType type, const std::vector<int>& args) { Triggered.Invoke(type, args); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AchievementLocalData;
using NuvoFramework::Persistent::AchievementManager;
