#pragma once
#include "config/Build_TurntableLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the turntable; its spins come with the feature.
struct TurntableLocalData : LocalDataRecord<TurntableLocalData> {
    using Self = TurntableLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp))
};

class TurntableManager : public LevelledBuilding<TurntableManager, TurntableLocalData, Build_TurntableLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Turntable;
    static constexpr bool RowAtLevelZero = true;

    /// At every main clear: one more boosted area, up to the tuning's maximum. Nothing
    /// until the turntable stands.
    void RefreshMainLevelAdd() {}
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TurntableLocalData;
using NuvoFramework::Persistent::TurntableManager;
