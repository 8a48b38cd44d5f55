#pragma once
#include <optional>
#include <vector>

#include "config/Build_TurntableLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/items/ItemConfigData.h"
#include "data/community/LevelledBuilding.h"
#include "data/progression/DropBlock.h"
#include "data/progression/DropGroupDicPure.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the turntable.
struct TurntableLocalData : LocalDataRecord<TurntableLocalData> {
    using Self = TurntableLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    /// Area ids doubled today, in the order they were added, no repeats.
    std::vector<int> MainLevelAdd;
    /// Free spins left today.
    int FreeCount = 0;
    /// Spins paid by an advert or diamonds left today.
    int ViedeoCount = 0;
    /// Area of a spin whose reward is not taken yet; -1 = none.
    int LastTurnArea = -1;
    /// 2 when that area was doubled as it was drawn, else 1; -1 = none.
    int LastTurnRewardDouble = -1;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp), HD_JSON_FIELD(MainLevelAdd), HD_JSON_FIELD(FreeCount),
                   HD_JSON_FIELD(ViedeoCount), HD_JSON_FIELD(LastTurnArea), HD_JSON_FIELD(LastTurnRewardDouble))
};

/// The prize wheel: a few free spins a day, then spins paid by an advert or diamonds,
/// each drawing an area from a pool whose weights rise for areas that have not come up.
/// Every main stage finished for the first time doubles one more area for the day. A
/// drawn reward stays pending in the record until it is taken.
class TurntableManager : public LevelledBuilding<TurntableManager, TurntableLocalData, Build_TurntableLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Turntable;
    static constexpr bool RowAtLevelZero = true;
    /// The key of the daily refresh in the function records.
    static constexpr const char* FuncName = "Turntable";

    /// The area pool, built on first use and kept in memory only.
    std::optional<DropGroupDicPure> curDorpGroup;

    /// The day's reset now when the last one was on another day, then at every new day.
    void OnInite();
    void OnUninstall();
    /// Fills the day's spins and drops the doubled areas.
    void RefreshDay();
    void UseFreeTurn();
    void UseVideoTurn();
    /// At every first clear of a main stage, unlocked or not: one more area doubled
    /// today, up to the day's cap; none when every area already is.
    void RefreshMainLevelAdd();
    DropGroupDicPure& GetDropGrop();
    /// One draw with the pity update; the block's id is the area id.
    DropBlock GetDrop();
    /// The area's reward at the current level, not doubled; 0 of 0 for an unknown area.
    ItemIDNum CurLevelAreaRewardNum(int areaId) const;
    /// Saves the pending reward of a drawn area, or clears it for a negative id.
    void SaveTurnDrop(int areaId);
    bool IsDoubled(int areaId) const;
    bool IsCanTurn() const;
    bool IsMainRed() const { return IsCanTurn() || RedUpgrade(); }

private:
    std::optional<engine::HandlerKey> newDay_;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TurntableLocalData;
using NuvoFramework::Persistent::TurntableManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::TurntableManager);
