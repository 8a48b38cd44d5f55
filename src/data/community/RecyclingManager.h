#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "config/Build_RecyclingLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/PropConfig.h"
#include "config/PropLevelConfig.h"
#include "data/BuffToObj.h"
#include "data/community/LevelledBuilding.h"
#include "data/progression/DropBlock.h"
#include "data/progression/DropGroupDicPure.h"
#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// The saved state of the recycling station: the owned loot props and their levels.
struct RecyclingLocalData : LocalDataRecord<RecyclingLocalData> {
    using Self = RecyclingLocalData;
    /// Prop id to owned level, in purchase order; a prop not listed is not owned.
    NuvoFramework::OrderedMap<int, int> PropLevelDic;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(PropLevelDic), HD_JSON_FIELD(Exp))
};

/// The recycling station: loot props bought level by level with coins, gated by the
/// station's level, that drop as buff pickups in main-level battles from a pool whose
/// weights move with every draw. Main thread only.
class RecyclingManager : public LevelledBuilding<RecyclingManager, RecyclingLocalData, Build_RecyclingLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Recycling;
    static constexpr int RecyclingCostID = 100;

    /// Set when the building initialises.
    const CommunityBuildConfig* BuildConfig = nullptr;
    /// Battle buff id to the buff at its level for its targets, one per owned prop's buff.
    std::map<int, BuffToObj> BuffIDDic;

    std::int64_t RecyclingCostItem() const;
    int PropLevel(int aID) const;
    /// The level row of a prop; null after the lookup's log.
    const PropLevelConfig* GetBuildPropLevelCFG(int aID, int aLevel) const;
    /// Raises a prop one level up to its `MaxLevel`; the caller has tested the gate and paid.
    bool BuildPropLevelup(int aID);
    /// The drop pool: built at the first call from the owned props, later extended by the
    /// props bought since; moved weights stay.
    DropGroupDicPure& GetDropGrop();
    /// One owned prop drawn with weight movement: `ID` its buff, `NUM` 1, `Index` the prop.
    DropBlock GetDrop();
    const std::map<int, BuffToObj>& GetBuffList() const { return BuffIDDic; }
    bool IsMainRed() const;

    void OnInite();
    void OnUninstall() { BuffIDDic.clear(); }

private:
    /// A prop's buff at a level row: a new buff takes the prop's targets, a known one
    /// only its level.
    void WriteBuff(const PropConfig& prop, const PropLevelConfig& row);

    std::optional<DropGroupDicPure> pool_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RecyclingLocalData;
using NuvoFramework::Persistent::RecyclingManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::RecyclingManager);
