/*
 * Runs the goose's egg cycle on one saved record, whose Timestamp, DropRewardIndex and
 * TodayTimeIndex together say whether an egg lies, is awaited, or is over for the day.
 * RandomReward lays an egg, GetReward empties the nest and sets the time of the next one, and
 * onUpdate calls RandomReward when that time comes. RefreshDay starts the cycle again on a new
 * day. The remaining methods derive the screen's state, skin and reward from the record without
 * changing it.
 */
#include "data/community/GooseRocManager.h"

#include <algorithm>

#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/GameDriver.h"
#include "framework/RandomHelper.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
/// Uniform in [0, 1], both ends included.
float DrawUnit() { return static_cast<float>(RandomHelper::RandomNumber(0, 1000001)) / 1000000.0f; }
}  // namespace

int GooseRocManager::WaitCount() { return static_cast<int>(CommonData::Current().GooseRocRefreshTimeList.size()); }

// The day is refreshed before the running test, so a repeated call still catches a missed day,
// while the flag keeps the two handlers from being added twice.
void GooseRocManager::OnInite() {
    if (FuncRecordManager::Instance().IsOneOpenFunc(FuncName)) RefreshDay();
    if (running) return;
    running = true;
    newDayKey = FuncRecordManager::Instance().NewDayAction.Add([this] { RefreshDay(); });
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { onUpdate(); });
}

void GooseRocManager::OnUninstall() {
    // A dropped manager must not be called by the day clock or the frame.
    if (!running) return;
    // Either emitter may already be gone at shutdown, so each one is touched only while it exists.
    running = false;
    if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(newDayKey);
    if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
}

void GooseRocManager::RefreshDay() {
    GooseRocLocalData& data = Data();
    // The counters are reset before the egg is laid, because RandomReward broadcasts the refresh
    // and listeners should read the new day's numbers.
    data.TodayTimeIndex = -1;
    data.GooseOtherTodayNum = 0;
    RandomReward(false);
    data.SaveFlag();
    FuncRecordManager::Instance().SaveOneOpenFunc(FuncName, -2);
}

int GooseRocManager::PickByWeight(const std::vector<int>& weights, int c) {
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total >= c) return static_cast<int>(i);
    }
    return 0;
}

void GooseRocManager::RandomReward(bool isExCom) {
    GooseRocLocalData& data = Data();
    const Build_GooseRocLevelConfig* row = GetCurrentBuildCFG(Level());
    if (!row || DrawUnit() <= row->AllProb) {
        data.DropRewardIndex = FullEgg;
    } else {
        int sum = 0;
        for (int w : row->Weight) sum += w;
        // The draw runs from 0 to the sum inclusive, so weights 0, 5, 5 have eleven outcomes: 0
        // picks the first entry, 1 to 5 the second, 6 to 10 the third.
        data.DropRewardIndex = PickByWeight(row->Weight, RandomHelper::RandomNumber(0, std::max(sum, 0) + 1));
    }
    // Zero also disarms onUpdate, so one elapsed wait lays one egg.
    data.Timestamp = 0;
    data.isExComGet = isExCom;
    if (isExCom) ++data.GooseOtherTodayNum;
    BroadcastRefresh(ID);
    data.SaveFlag();
}

void GooseRocManager::GetReward() {
    GooseRocLocalData& data = Data();
    // An extra egg leaves the index alone, so claiming it restarts the wait of the latest regular
    // claim.
    if (!data.isExComGet) ++data.TodayTimeIndex;
    const int waits = WaitCount();
    const std::int64_t now = TimeTools::GetTimeStamp();
    if (data.TodayTimeIndex < waits) {
        const auto& list = CommonData::Current().GooseRocRefreshTimeList;
        // With waits 360, 720, 720 the first claim moves the index from -1 to 0 and waits 360; the
        // fourth reaches 3 and schedules nothing. The index is still -1 only when an extra egg is
        // claimed before any regular one, and then the next egg is due at once.
        data.Timestamp = data.TodayTimeIndex < 0 ? now : now + list[static_cast<std::size_t>(data.TodayTimeIndex)];
    } else {
        data.Timestamp = 0;
    }
    data.DropRewardIndex = NoEgg;
    BroadcastRefresh(ID);
    LogicStatiscManager::Instance().Trigger(StatiscTP::GetGoods, -1, -1, -1, 1);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::GetGooseEgg, {1});
    data.SaveFlag();
}

bool GooseRocManager::IsHaveDan() const {
    const GooseRocLocalData* data = LocalData();
    return data && data->Timestamp <= 0 && data->DropRewardIndex >= FullEgg;
}

bool GooseRocManager::IsHaveExComDan() const {
    const GooseRocLocalData* data = LocalData();
    if (!data || data->isExComGet) return false;
    const CommonData& common = CommonData::Current();
    if (data->GooseOtherTodayNum >= common.GooseRocOtherCount) return false;
    // Each call rolls anew, so ask once per claim and keep the answer.
    return DrawUnit() <= common.GooseRocOtherProb;
}

int GooseRocManager::CurGooseState() const {
    const GooseRocLocalData* data = LocalData();
    if (!data) return 3;
    const bool dayDone = data->TodayTimeIndex >= WaitCount();
    if (data->DropRewardIndex == NoEgg) return dayDone ? 6 : 3;
    const int state = data->isExComGet ? 2 : 1;
    // An extra egg lying after the fourth regular claim gives 2 + 3 = 5.
    return dayDone ? state + 3 : state;
}

int GooseRocManager::EggsLeftToday() const {
    const GooseRocLocalData* data = LocalData();
    return std::max(0, WaitCount() - (data ? data->TodayTimeIndex : -1));
}

std::string GooseRocManager::EggSkin() const {
    const GooseRocLocalData* data = LocalData();
    const Build_GooseRocLevelConfig* row = GetCurrentBuildCFG(Level());
    const int index = data ? data->DropRewardIndex : FullEgg;
    // The index was drawn on the row of the level held at that time, and the present level's row
    // may be shorter.
    if (index < 0 || !row || index >= static_cast<int>(row->DropID.size())) return "dan4";
    return std::to_string(row->DropID[static_cast<std::size_t>(index)]);
}

std::vector<std::pair<int, int>> GooseRocManager::EggReward() const {
    std::vector<std::pair<int, int>> reward;
    const GooseRocLocalData* data = LocalData();
    const Build_GooseRocLevelConfig* row = GetCurrentBuildCFG(Level());
    if (!data || !row) return reward;
    const auto num = [row](std::size_t i) { return i < row->DropNum.size() ? row->DropNum[i] : 0; };
    if (data->DropRewardIndex == FullEgg) {
        for (std::size_t i = 0; i < row->DropID.size(); ++i) reward.emplace_back(row->DropID[i], num(i));
    } else if (data->DropRewardIndex >= 0 && data->DropRewardIndex < static_cast<int>(row->DropID.size())) {
        const auto i = static_cast<std::size_t>(data->DropRewardIndex);
        reward.emplace_back(row->DropID[i], num(i));
    }
    return reward;
}

void GooseRocManager::onUpdate() {
    const GooseRocLocalData* data = LocalData();
    // Both 0 and the unset -2 fail the first comparison, so only a scheduled time can lay an egg.
    if (data && data->Timestamp > 0 && TimeTools::GetTimeStamp() >= data->Timestamp) RandomReward(false);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::GooseRocManager);
