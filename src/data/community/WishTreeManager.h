#pragma once
#include <map>

#include "config/CommunityBuildConfig.h"
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wish tree; its other members come with the feature.
struct WishTreeLocalData : LocalDataRecord<WishTreeLocalData> {
    using Self = WishTreeLocalData;
    /// Pre-battle buff id to owned level; a buff without an entry is not owned.
    std::map<int, int> PreWarBuffLevelDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(PreWarBuffLevelDic))
};

class WishTreeManager : public MinimalFuncManager<WishTreeManager, WishTreeLocalData> {
public:
    /// The wish tree's building id.
    static constexpr int ID = CommunityBuildConfig::WishTree;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WishTreeLocalData;
using NuvoFramework::Persistent::WishTreeManager;
