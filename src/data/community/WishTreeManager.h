#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "config/Build_WishTreeLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/PreWarBuffConfig.h"
#include "config/PreWarBuffLevelConfig.h"
#include "data/community/LevelledBuilding.h"
#include "data/progression/DropBlock.h"
#include "data/progression/DropGroupDicPure.h"
#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// The saved state of the wish tree.
struct WishTreeLocalData : LocalDataRecord<WishTreeLocalData> {
    using Self = WishTreeLocalData;
    /// Pre-battle buff id to owned level, in purchase order; a buff without an entry is not owned.
    NuvoFramework::OrderedMap<int, int> PreWarBuffLevelDic;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(PreWarBuffLevelDic), HD_JSON_FIELD(Exp))
};

/// The wish tree: pre-battle buffs bought level by level with coins, gated by the tree's
/// level (those whose first level is free are granted at once), of which up to three are
/// offered at the start of a main-level battle. Main thread only.
class WishTreeManager : public LevelledBuilding<WishTreeManager, WishTreeLocalData, Build_WishTreeLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::WishTree;
    static constexpr int WarBuffCostID = 100;
    static constexpr int OfferCount = 3;

    /// Set when the building initialises.
    const CommunityBuildConfig* BuildConfig = nullptr;

    std::int64_t WarBuffCostItem() const;
    int BuffLevel(int aID) const;
    /// Grants level 1 of every buff not owned whose level-0 row costs nothing.
    void OnRefreshInite();
    /// The level row of a buff; null after the lookup's log.
    const PreWarBuffLevelConfig* GetBuildPreWarBuffLevelCFG(int aID, int aLevel) const;
    /// Raises a buff one level up to its `MaxLevel`; the caller has tested the gate and paid.
    bool BuildPreWarBuffLevelup(int aID);
    /// The drop pool: built at the first call from the owned buffs, later extended by the
    /// buffs bought since; moved weights stay.
    DropGroupDicPure& GetDropGrop();
    /// The offer: three distinct owned buffs drawn with weight movement, or all of them in
    /// pool order when there are three or fewer; `NUM` is each buff's current level. One
    /// list refilled by each call.
    const std::vector<DropBlock>& GetDrop();
    bool IsMainRed() const;

    void OnInite();

private:
    std::optional<DropGroupDicPure> pool_;
    std::vector<DropBlock> offer_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WishTreeLocalData;
using NuvoFramework::Persistent::WishTreeManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::WishTreeManager);
