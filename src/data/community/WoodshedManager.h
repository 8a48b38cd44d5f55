#pragma once
#include <cstdint>

#include "config/Build_WoodshedLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/ProducingBuilding.h"

namespace NuvoFramework::Persistent {

/// The saved state of the woodshed.
struct WoodshedLocalData : LocalDataRecord<WoodshedLocalData> {
    using Self = WoodshedLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    /// Wood stored, 0 to the current row's `MaxContent`.
    int CurrentContent = 0;
    /// Game-clock second up to which production has been credited; set when it is built.
    std::int64_t Timestamp = -2;
    /// Game-clock second at which the current double speed ends; -1 = never had one.
    std::int64_t DoubleSpeedTimestamp = -1;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp), HD_JSON_FIELD(CurrentContent), HD_JSON_FIELD(Timestamp),
                   HD_JSON_FIELD(DoubleSpeedTimestamp))
};

/// The woodshed fills with wood step by step up to its row's capacity; an advert, diamonds
/// or the tutorial make it work at double speed for a while. Its level also scales the
/// level-dependent wood rewards.
class WoodshedManager : public ProducingBuilding<WoodshedManager, WoodshedLocalData, Build_WoodshedLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Woodshed;
    static constexpr bool RowAtLevelZero = true;
    static constexpr bool RefusesWhenCapped = true;
    static constexpr bool CarryLeftover = true;

    /// 1, or 2 while a double speed runs.
    float ProductSpeed = 1;

    /// A new woodshed starts with wood in store, produced from now on.
    void FirstBuild();
    /// Starts production; the speed found now counts for the whole absence.
    void OnInite();
    void onUpdate();
    /// Ends a double speed at the first frame at or after its end second.
    void updateSpeedTime();
    /// Starts a double speed of `WoodsDoubleSpeedTime` seconds from now, replacing any running one.
    void AddDoubleSpeed();

    int ProductStep(const Build_WoodshedLevelConfig& row) const;
    int ProductAdd(const Build_WoodshedLevelConfig& row) const { return row.ProductValue; }
    int Capacity(const Build_WoodshedLevelConfig& row) const { return row.MaxContent; }
    float TickSpeed() const { return ProductSpeed; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WoodshedLocalData;
using NuvoFramework::Persistent::WoodshedManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::WoodshedManager);
