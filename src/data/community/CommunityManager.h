#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "config/CommunityBuildConfig.h"
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the community; its members come with the feature.
struct CommunityLocalData : LocalDataRecord<CommunityLocalData> {
    using Self = CommunityLocalData;
    /// Building id to level: absent not yet available, 0 available and not built.
    std::map<int, int> BuildLevelDic;
    int CommunityLevel = 0;
    /// Unlocked area ids in unlock order; area 0 is always first.
    std::vector<int> UnlockArea{0};
    HD_JSON_FIELDS(HD_JSON_FIELD(BuildLevelDic), HD_JSON_FIELD(CommunityLevel), HD_JSON_FIELD(UnlockArea))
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
    /// Built (level 1 or more) and standing in an unlocked area; a building without a
    /// row counts as locked.
    bool IsUnlockBuild(int buildId) const {
        if (BuildLevel(buildId) < 1) return false;
        const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(buildId);
        if (!row) return false;
        const auto& areas = LocalData()->UnlockArea;
        return std::find(areas.begin(), areas.end(), row->Area) != areas.end();
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CommunityLocalData;
using NuvoFramework::Persistent::CommunityManager;
