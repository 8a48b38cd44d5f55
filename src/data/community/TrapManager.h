#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "config/Build_TrapLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/OrderedMap.h"
#include "config/Trap_LevelConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the traps.
struct TrapLocalData : LocalDataRecord<TrapLocalData> {
    using Self = TrapLocalData;
    /// Trap point (the battle scene's position number, from 0) to the trap placed on it;
    /// below 1 for an empty point.
    std::map<int, int> TrapConfigDic;
    /// Level-up experience of the trap building, cumulative over the levels.
    int Exp = 0;
    /// Trap id to level; a trap is owned when listed, at level 0 too.
    std::map<int, int> AttribLevel;
    /// Unlocked trap points in unlock order, without repeats.
    std::vector<int> TrapUnlockData;
    HD_JSON_FIELDS(HD_JSON_FIELD(TrapConfigDic), HD_JSON_FIELD(Exp), HD_JSON_FIELD(AttribLevel),
                   HD_JSON_FIELD(TrapUnlockData))
};

/// The traps: which the player owns and at which level (raised with coins), which trap
/// points are unlocked (by main stages) and which trap stands on which point; also the
/// trap building's own level-up. Main thread only.
class TrapManager : public LevelledBuilding<TrapManager, TrapLocalData, Build_TrapLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::TrapWorkshop;
    /// Trap levels are paid in coins.
    static constexpr int TrapCostID = 100;
    /// The feature whose opening shows the trap-point red dot.
    static constexpr int TrapPointFunc = 110;

    struct TrapData {
        int trap = 0;
        int level = 0;
        /// 1 when the trap stands on an unlocked point.
        int placed = 0;
        bool operator==(const TrapData&) const = default;
    };

    /// Trap id to the ids of its level rows in file order, keys in first-appearance
    /// order; empty until the building is built.
    config::OrderedMap<int, std::vector<int>> BuildAttribCFG;
    /// (point, trap) per unlocked point in unlock order; trap -1 for a point never given one.
    std::vector<std::pair<int, int>> sTrapPointData_List;
    /// The traps standing on unlocked points, in the same order.
    std::vector<int> sConfigedTrapList;
    /// Every owned trap of level 1 or more.
    std::vector<TrapData> sTrapData_List;

    void FirstIniteData() override;
    /// The starting traps and points of a new account.
    void RefreshAttribDefaultUnlock();
    void RefreshTrapPointDefaultUnlock();

    std::int64_t TrapCostItem() const;
    const std::map<int, int>& AttribLevel() const;
    /// The player's trap placement: trap point to trap id.
    const std::map<int, int>& GetTrapData() { return Data().TrapConfigDic; }
    /// The trap's level, 0 when not owned.
    int TrapLevel(int aID) const;
    /// `Attack` and `TrapStar` of the trap's `Trap_LevelConfig` row at its current level;
    /// 0 (the lookup logs) when the table has no such row.
    int GetTrapCurAttack(int aId) const;
    int GetTrapCurStar(int aId) const;
    /// `PowerCoefficient` × level rounded half to even; 0 when not owned.
    std::int64_t CountTrapPower(int aTrapID) const;
    /// The summed power of the traps placed on points.
    std::int64_t CountAllTrapPower() const;
    /// The level row of a trap, or null.
    const Trap_LevelConfig* GetBuildAttribCFG(int aID, int aLevel) const;
    /// -1 at the trap's `MaxLevel`, 0 while the building is below the row's
    /// `UnlockLevel`, else 1; the cost is not tested.
    std::pair<int, const Trap_LevelConfig*> IsAttribCanLevelup(int aID, int aCurLevel) const;
    /// Raises a trap one level up to its `MaxLevel`; the caller has paid.
    bool BuildTrapLevelup(int aID);
    void UnlockTrapPoint(int aID);
    /// At a main stage's first clear: unlocks every point that stage opens.
    void IsNewTrapPointUnlocked(int aLevelID);
    /// Places a trap on a point, replacing what stood there.
    void SetTrapPointData(int aPointID, int aTrapID);
    void OnRefreshTrapData();

    /// Part of the roles' red dot: a free unlocked point that an owned trap could take.
    bool RedTrapPoint() const;
    /// The building's red dot: a level-up, or a trap the coins can raise.
    bool RedSpaceRed12000() const;
    bool IsMainRed() const { return RedSpaceRed12000(); }
    /// A level-up also needs the house at the row's `NeedBulidingLv`.
    bool RedUpgrade() const;

    void OnInite();
    void OnUninstall();
    void OnLevelup() { RefreshAttribDefaultUnlock(); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TrapLocalData;
using NuvoFramework::Persistent::TrapManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::TrapManager);
