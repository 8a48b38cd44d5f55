#pragma once
#include <cstdint>

#include "config/Build_WoodshedLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/LevelledBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the woodshed; the rest of its production comes with the feature.
struct WoodshedLocalData : LocalDataRecord<WoodshedLocalData> {
    using Self = WoodshedLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    /// Wood stored, 0 to the current row's `MaxContent`.
    int CurrentContent = 0;
    /// Game-clock second up to which production has been credited.
    std::int64_t Timestamp = -2;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp), HD_JSON_FIELD(CurrentContent), HD_JSON_FIELD(Timestamp))
};

class WoodshedManager : public LevelledBuilding<WoodshedManager, WoodshedLocalData, Build_WoodshedLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Woodshed;
    static constexpr bool RowAtLevelZero = true;
    static constexpr bool RefusesWhenCapped = true;
    static constexpr bool HasMaxState = true;

    /// The store holds the current row's `MaxContent`.
    bool IsFullContent() const;
    bool MaxState() const { return IsFullContent(); }
    bool IsMainRed() const { return IsFullContent() || RedUpgrade(); }
    /// A new woodshed starts with wood in store, produced from now on.
    void FirstBuild();
    /// The new level's production interval comes with the production.
    void OnLevelup() { BroadcastRefresh(ID); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WoodshedLocalData;
using NuvoFramework::Persistent::WoodshedManager;
