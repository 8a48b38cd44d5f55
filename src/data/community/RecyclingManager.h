#pragma once
#include <map>

#include "data/BuffToObj.h"
#include "config/Build_RecyclingLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/LevelledBuilding.h"
#include "data/progression/DropBlock.h"

namespace NuvoFramework::Persistent {

/// The saved state of the recycling station: the owned loot props and their levels.
struct RecyclingLocalData : LocalDataRecord<RecyclingLocalData> {
    using Self = RecyclingLocalData;
    /// Prop id to owned level; a prop not listed is not owned.
    std::map<int, int> PropLevelDic;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(PropLevelDic), HD_JSON_FIELD(Exp))
};

/// The station's battle side: which props may drop and what buff each gives. The
/// building, its purchases and the moving drop weights come with the feature.
class RecyclingManager : public LevelledBuilding<RecyclingManager, RecyclingLocalData, Build_RecyclingLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Recycling;

    /// Battle buff id to the buff at its level for its targets, one per owned prop's buff.
    std::map<int, BuffToObj> BuffIDDic;

    /// One owned prop drawn by its drop weight: `ID` its buff id, `NUM` 1, `Index` the
    /// prop id. An empty block (all zero) when no owned prop has a row with a weight.
    DropBlock GetDrop();
    const std::map<int, BuffToObj>& GetBuffList() const { return BuffIDDic; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecyclingLocalData;
using NuvoFramework::Persistent::RecyclingManager;
