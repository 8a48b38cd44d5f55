/*
 * Counts sign-in claims against the number of config rows and holds the next claim back until the
 * clock has passed the midnight stored with the last one. The queries read a missing record as
 * zeros, while a claim creates it. Claims and new days both end in the same broadcast without
 * payload.
 */
#include "data/shop/WeekSignManager.h"

#include "config/WeekSignConfig.h"
#include "data/account/FuncRecordManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
int RowCount() { return static_cast<int>(WeekSignConfig::ConfigList().size()); }

void BroadcastSign() { MsgManager::Instance().Broadcast(BattleMsg::WeekSingn); }
}  // namespace

WeekSignLocalData& WeekSignManager::Data() {
    if (!_localData) _localData = std::make_shared<WeekSignLocalData>();
    return *_localData;
}

void WeekSignManager::Install() {
    FuncRecordManager& records = FuncRecordManager::Instance();
    if (records.IsOneOpenFunc(FuncName)) records.SaveOneOpenFunc(FuncName, -2);
    // A repeated install still marks the day above but must not add the handler a second time.
    if (listening) return;
    records.NewDayAction.Add(this, &WeekSignManager::OnNewDay);
    listening = true;
}

void WeekSignManager::Uninstall() {
    if (listening && FuncRecordManager::HasInstance())
        FuncRecordManager::Instance().NewDayAction.Remove(this, &WeekSignManager::OnNewDay);
    listening = false;
}

bool WeekSignManager::IsWeekSignAble() const {
    const WeekSignLocalData* data = LocalData();
    const int day = data ? data->SignDay : 0;
    const std::int64_t next = data ? data->NextDay0 : 0;
    // Strictly later: at exactly the stored midnight a claim is still refused.
    return day < RowCount() && TimeTools::GetTimeStamp() > next;
}

bool WeekSignManager::IsAllWeekSignOver() const {
    const WeekSignLocalData* data = LocalData();
    return (data ? data->SignDay : 0) >= RowCount();
}

void WeekSignManager::NextSign() {
    WeekSignLocalData& data = Data();
    if (TimeTools::GetTimeStamp() <= data.NextDay0) return;
    ++data.SignDay;
    // Taken from the clock at the claim, so one claim after a gap moves past all skipped days.
    data.NextDay0 = TimeTools::NextDay0();
    data.SaveFlag();
    BroadcastSign();
}

void WeekSignManager::OnNewDay() {
    FuncRecordManager::Instance().SaveOneOpenFunc(FuncName, -2);
    BroadcastSign();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::WeekSignManager);
