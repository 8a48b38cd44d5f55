#pragma once
#include "config/Build_GooseRocLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the goose roc; its eggs come with the feature.
struct GooseRocLocalData : LocalDataRecord<GooseRocLocalData> {
    using Self = GooseRocLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp))
};

class GooseRocManager : public LevelledBuilding<GooseRocManager, GooseRocLocalData, Build_GooseRocLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Goose;
    static constexpr bool RowAtLevelZero = true;
    static constexpr bool HasMaxState = true;

    /// An egg is waiting; never, until the roc lays.
    bool IsHaveDan() const { return false; }
    bool MaxState() const { return IsHaveDan(); }
    bool IsMainRed() const { return IsHaveDan() || RedUpgrade(); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GooseRocLocalData;
using NuvoFramework::Persistent::GooseRocManager;
