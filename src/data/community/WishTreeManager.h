#pragma once
#include <map>

#include "config/CommunityBuildConfig.h"
#include "config/Build_WishTreeLevelConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wish tree; its other members come with the feature.
struct WishTreeLocalData : LocalDataRecord<WishTreeLocalData> {
    using Self = WishTreeLocalData;
    /// Pre-battle buff id to owned level; a buff without an entry is not owned.
    std::map<int, int> PreWarBuffLevelDic;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(PreWarBuffLevelDic), HD_JSON_FIELD(Exp))
};

class WishTreeManager : public LevelledBuilding<WishTreeManager, WishTreeLocalData, Build_WishTreeLevelConfig> {
public:
    /// The wish tree's building id.
    static constexpr int ID = CommunityBuildConfig::WishTree;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WishTreeLocalData;
using NuvoFramework::Persistent::WishTreeManager;
