#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/Build_GooseRocLevelConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/community/LevelledBuilding.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved state of the goose roc and its eggs.
struct GooseRocLocalData : LocalDataRecord<GooseRocLocalData> {
    using Self = GooseRocLocalData;
    /// Level-up experience, cumulative over the levels.
    int Exp = 0;
    /// Game-clock second at which the next regular egg is laid; 0 while an egg lies or
    /// once the day's regular eggs are used up; -2 never set.
    std::int64_t Timestamp = -2;
    /// The egg's content: -2 none (claimed), -1 every reward of the row, else a reward index.
    int DropRewardIndex = -1;
    /// The egg lying, or the one last claimed, is an extra egg.
    bool isExComGet = false;
    int GooseOtherTodayNum = 0;
    /// Regular eggs claimed today minus one: also the index of the wait after the latest
    /// regular claim.
    int TodayTimeIndex = -1;
    HD_JSON_FIELDS(HD_JSON_FIELD(Exp), HD_JSON_FIELD(Timestamp), HD_JSON_FIELD(DropRewardIndex),
                   HD_JSON_FIELD(isExComGet), HD_JSON_FIELD(GooseOtherTodayNum), HD_JSON_FIELD(TodayTimeIndex))
};

/// The goose roc: once built, a goose lays one egg at a time, a fixed number of regular
/// eggs a day after configured waits, and sometimes offers an extra egg after a claim.
/// An egg holds one reward of the level row picked by weight, or by a separate chance
/// every reward of the row. The screens credit the rewards; this keeps the cycle. Main
/// thread only.
class GooseRocManager : public LevelledBuilding<GooseRocManager, GooseRocLocalData, Build_GooseRocLevelConfig> {
public:
    static constexpr int ID = CommunityBuildConfig::Goose;
    static constexpr bool RowAtLevelZero = true;
    static constexpr bool HasMaxState = true;
    /// The key of the daily refresh in the day bookkeeping.
    static constexpr const char* FuncName = "GooseRoc";
    static constexpr int NoEgg = -2;
    static constexpr int FullEgg = -1;

    /// The daily reset: the counters start again and a fresh regular egg lies at once.
    void RefreshDay();
    /// Lays an egg; `isExCom` marks it as an extra egg.
    void RandomReward(bool isExCom);
    void RefreshReward() { RandomReward(false); }
    /// Marks the lying egg claimed and schedules the next one. Credits nothing.
    void GetReward();
    /// An egg lies.
    bool IsHaveDan() const;
    /// Rolls for the extra-egg offer after a single claim; asked before `GetReward`.
    bool IsHaveExComDan() const;
    /// 1 to 6: an egg lies (regular 1, extra 2), waiting 3, and the same after the day's
    /// waits are used up (4, 5, no more eggs today 6).
    int CurGooseState() const;
    /// The egg's skin: "dan4" for a full egg, else the reward's item id.
    std::string EggSkin() const;
    /// The lying egg's reward, item id to count: the whole row for a full egg.
    std::vector<std::pair<int, int>> EggReward() const;
    /// Regular eggs left today, the lying one included.
    int EggsLeftToday() const;
    bool MaxState() const { return IsHaveDan(); }
    bool IsMainRed() const { return IsHaveDan() || RedUpgrade(); }
    /// The per-frame timer: lays the regular egg once its time has come.
    void onUpdate();

    /// The weighted pick of a reward for the draw `c` (0 to the weights' sum): the first
    /// index whose running total reaches `c`, index 0 when none does. Unlike the drop
    /// groups' draw, a first entry of weight 0 is picked when `c` is 0.
    static int PickByWeight(const std::vector<int>& weights, int c);

    // The building's hooks.
    void FirstBuild() { RefreshDay(); }
    void OnInite();
    void OnUninstall();

private:
    /// The length of the day's wait list: the regular eggs of a day are one more.
    static int WaitCount();

    engine::HandlerKey updateKey{};
    engine::HandlerKey newDayKey{};
    bool running = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GooseRocLocalData;
using NuvoFramework::Persistent::GooseRocManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::GooseRocManager);
