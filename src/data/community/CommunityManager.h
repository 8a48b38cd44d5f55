#pragma once
#include <map>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the community; its members come with the feature.
struct CommunityLocalData : LocalDataRecord<CommunityLocalData> {
    using Self = CommunityLocalData;
    /// Building id to level: absent not yet available, 0 available and not built.
    std::map<int, int> BuildLevelDic;
    int CommunityLevel = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(BuildLevelDic), HD_JSON_FIELD(CommunityLevel))
};

class CommunityManager : public MinimalFuncManager<CommunityManager, CommunityLocalData> {
public:
    /// The building's level, 0 when absent or while no record is loaded.
    /// Building id to level; empty while no record is loaded.
    const std::map<int, int>& BuildLevelDic() const {
        static const std::map<int, int> none;
        return LocalData() ? LocalData()->BuildLevelDic : none;
    }
    int BuildLevel(int buildId) const {
        if (!LocalData()) return 0;
        auto it = LocalData()->BuildLevelDic.find(buildId);
        return it == LocalData()->BuildLevelDic.end() ? 0 : it->second;
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CommunityLocalData;
using NuvoFramework::Persistent::CommunityManager;
