#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/CommunityAreaConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/BaseFuncManager.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the community.
struct CommunityLocalData : LocalDataRecord<CommunityLocalData> {
    using Self = CommunityLocalData;
    /// Building id to level: absent not yet available, 0 available and not built, 1 and
    /// more built at that level.
    std::map<int, int> BuildLevelDic;
    /// Kept only so that the version upgrade can drop the retired building from it.
    std::map<int, int> BuildExpDic;
    /// From 1 up to the number of area rows.
    int CommunityLevel = 1;
    /// Unlocked area ids in unlock order; area 0 is always first.
    std::vector<int> UnlockArea{0};
    HD_JSON_FIELDS(HD_JSON_FIELD(BuildLevelDic), HD_JSON_FIELD(BuildExpDic), HD_JSON_FIELD(CommunityLevel),
                   HD_JSON_FIELD(UnlockArea))
};

/// The community: which areas are unlocked, which buildings exist and at which level,
/// and the community level. A building becomes available (level 0) once its feature is
/// open and its area unlocked, is built (level 1) from the scene and raised one level at
/// a time up to the cap of the last unlocked area; when every building stands at its cap
/// the community level rises, and the level-up screen then unlocks the next area.
/// Refusals are silent. Main thread only.
class CommunityManager : public BaseFuncManager<CommunityManager, CommunityLocalData> {
public:
    /// The building that no longer exists; the version upgrade removes it from saves.
    static constexpr int RetiredBuild = 17000;
    /// Attribution tokens of reaching community levels 2 and 3; a build may set its own
    /// before start-up.
    static inline std::string Level2Token = "zqa108";
    static inline std::string Level2TokenIOS = "zqa107";
    static inline std::string Level3Token = "zqa110";
    static inline std::string Level3TokenIOS = "zqa109";

    using Query = std::function<bool()>;

    /// Sum of the caps of the last unlocked area.
    int AllBuildMaxLevelSum = 0;
    /// Sum of every level in `BuildLevelDic`: counted at install, +1 per raise.
    int AllBuildCurLevelSum = 0;
    /// Area ids not yet unlocked, in table order.
    std::vector<int> LockArea;
    /// Building ids not yet available, in table order.
    std::vector<int> LockBuildsList;
    /// Building id to the max-state query its manager registered; cleared at uninstall.
    std::map<int, Query> IsShowMaxDic;
    /// Building id to the red-dot query its manager registered; cleared at uninstall.
    std::map<int, Query> IsShowRedDic;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override;
    void UpVersion() override;

    /// The record, made empty on first use when none was loaded.
    CommunityLocalData& Data() {
        if (!_localData) _localData = std::make_shared<CommunityLocalData>();
        return *_localData;
    }
    /// The row of the last unlocked area, whose `BuildMaxLevel` caps every building;
    /// null while no record is loaded or when the table lacks the area (logged).
    const CommunityAreaConfig* LastUnlockAreaConfig() const;
    /// The saved community level, 0 while no record is loaded.
    int CommunityLevel() const { return LocalData() ? LocalData()->CommunityLevel : 0; }

    /// Building id to level; empty while no record is loaded.
    const std::map<int, int>& BuildLevelDic() const;
    /// The building's level, 0 when absent or while no record is loaded.
    int BuildLevel(int buildId) const;
    /// Built (level 1 or more) and standing in an unlocked area; a building without a
    /// row counts as locked.
    bool IsUnlockBuild(int buildId) const;
    /// Present and at least at its cap in the last unlocked area; a building the cap
    /// table does not list counts as capped at 0.
    bool IsBuildMax(int buildId) const;

    /// Builds an available building (level 0 to 1).
    void BuildUnlock(int buildId);
    /// Raises a building one level within its cap; from level 2 on opens its rank-up
    /// pop-up and sends the upgrade events.
    void BuildUpgrade(int buildId);
    /// Raises the community level by one, up to the number of area rows.
    void CommunityUpgrade();
    bool IsCanCoomunityUpgrade() const { return AllBuildCurLevelSum >= AllBuildMaxLevelSum; }
    /// Unlocks an area once: its caps apply and its buildings may become available.
    void UnlockArea(int areaId);
    /// The first locked area, in table order, whose `UnlockLevel` is at most `level`;
    /// -1 when there is none.
    int CheckAreaUnlock(int level) const;
    /// How many buildings of the cap table stand at their cap (absent ones do not count).
    int GetMaxLevelBuildCount() const;
    void RefreshBuildMaxLevel();
    /// Makes available every waiting building whose feature is open and whose area is
    /// unlocked.
    void CheckUnlockBuild();
    void RefreshUnlockBuild() { CheckUnlockBuild(); }
    void OnFinishMainLevel(MsgArgs*) { CheckUnlockBuild(); }

    /// The attribution event of each tracked building that became available.
    void TrackAllBuildingUnlockByAdjust(int buildId) const;
    /// One attribution event when `trackedId` is the building that became available.
    void TrackBuildingUnlockByAdjust(int trackedId, int buildId, const std::string& iosToken,
                                     const std::string& androidToken) const;

private:
    void SetLastUnlockArea(int areaId) { lastUnlockArea = areaId; }
    bool IsAreaUnlocked(int areaId) const;
    /// The building's cap in the last unlocked area, 0 when not listed.
    int BuildMaxLevel(int buildId) const;

    int lastUnlockArea = 0;
    MsgManager::Handler finishMainLevelHandler =
        MsgManager::MsgDelegate::Bind(this, &CommunityManager::OnFinishMainLevel);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CommunityLocalData;
using NuvoFramework::Persistent::CommunityManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::CommunityManager);
