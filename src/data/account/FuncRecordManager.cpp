/*
 * Records when each named feature last ran and how often, and turns the clock into day numbers in
 * the game's time zone. `Install` hooks `UpdateDay` to the driver's update event and takes the
 * zone offset, which the day arithmetic needs. `UpdateDay` then raises `NewDayAction` when the day
 * number changes. Writers create the record on demand, while readers work without one and answer
 * -1, 0 or due.
 */
#include "data/account/FuncRecordManager.h"

#include "framework/GameDriver.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
// Floor division: stamps before 1970 still fall in the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

FuncRecordLocalData& FuncRecordManager::Data() {
    if (!_localData) _localData = std::make_shared<FuncRecordLocalData>();
    return *_localData;
}

void FuncRecordManager::Install() {
    // A second `Install` replaces the handler, so `UpdateDay` is not subscribed twice.
    if (subscribed) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { UpdateDay(); });
    subscribed = true;
    // Set before `GetNowDay`, which adds it. Taking today's number next keeps the first update
    // from raising a new-day event.
    zoneTimeSC = TimeTools::CurTimeZone;
    curDayNum = GetNowDay();
}

void FuncRecordManager::Uninstall() {
    if (subscribed && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    subscribed = false;
}

// Shifting by the zone before dividing puts the day boundary at local midnight.
std::int64_t FuncRecordManager::DayOf(std::int64_t stamp) const { return FloorDiv(stamp + zoneTimeSC, TimeTools::DaySeconds); }
std::int64_t FuncRecordManager::GetNowDay() const { return DayOf(TimeTools::GetTimeStamp()); }

void FuncRecordManager::UpdateDay() {
    const std::int64_t today = GetNowDay();
    if (today == curDayNum) return;
    // Stored before the event, so handlers see the new day and a nested `UpdateDay` does not raise
    // it again. A jump of several days raises one event.
    curDayNum = today;
    NewDayAction.Invoke();
}

std::int64_t FuncRecordManager::GetFuncTime(const std::string& name) const {
    const FuncRecordLocalData* data = LocalData();
    if (!data) return -1;
    auto it = data->FuncTime.find(name);
    return it == data->FuncTime.end() ? -1 : it->second;
}

bool FuncRecordManager::IsOneOpenFunc(const std::string& name) const {
    const FuncRecordLocalData* data = LocalData();
    if (!data) return true;
    auto it = data->FuncTime.find(name);
    // A stamp on any other day makes the action due, even one in the future.
    return it == data->FuncTime.end() || DayOf(it->second) != GetNowDay();
}

std::int64_t FuncRecordManager::OpenFuncDisNowDay(const std::string& name) const {
    const FuncRecordLocalData* data = LocalData();
    if (!data) return -1;
    auto it = data->FuncTime.find(name);
    // Counts from `curDayNum`, which `Install` and `UpdateDay` set, not from the clock.
    return it == data->FuncTime.end() ? -1 : curDayNum - DayOf(it->second);
}

std::int64_t FuncRecordManager::OpenFuncDisNowTimeS(const std::string& name) const {
    const FuncRecordLocalData* data = LocalData();
    if (!data) return -1;
    auto it = data->FuncTime.find(name);
    return it == data->FuncTime.end() ? -1 : TimeTools::GetTimeStamp() - it->second;
}

void FuncRecordManager::SetFuncTime(const std::string& name, std::int64_t stamp) {
    Data().FuncTime[name] = stamp == -2 ? TimeTools::GetTimeStamp() : stamp;
    Data().SaveFlag();
}

void FuncRecordManager::SaveOneOpenFunc(const std::string& name, std::int64_t stamp) { SetFuncTime(name, stamp); }

void FuncRecordManager::RemoveFuncSave(const std::string& name) {
    // Removing a name that has no entry leaves the record unmarked.
    if (Data().FuncTime.erase(name) > 0) Data().SaveFlag();
}

void FuncRecordManager::AddFuncNum(const std::string& name, int n) {
    // A name not seen before starts at 0.
    Data().FuncNum[name] += n;
    Data().SaveFlag();
}

void FuncRecordManager::SetFuncNum(const std::string& name, int n) {
    Data().FuncNum[name] = n;
    Data().SaveFlag();
}

void FuncRecordManager::ResetFuncNum(const std::string& name) { SetFuncNum(name, 0); }

int FuncRecordManager::GetFuncNum(const std::string& name) const {
    const FuncRecordLocalData* data = LocalData();
    if (!data) return 0;
    auto it = data->FuncNum.find(name);
    return it == data->FuncNum.end() ? 0 : it->second;
}

std::int64_t FuncRecordManager::TodayEndDownSecond() const {
    const std::int64_t t = TimeTools::GetTimeStamp() + zoneTimeSC;
    // At 06:13:20 local time, 22400 seconds into the day, this gives 64000. At midnight exactly it
    // gives a full 86400, not 0.
    return TimeTools::DaySeconds - (t - FloorDiv(t, TimeTools::DaySeconds) * TimeTools::DaySeconds);
}

std::int64_t FuncRecordManager::TodayEndStampSC() const {
    // The start of the local day, shifted back to a plain stamp, plus one day. It equals now plus
    // `TodayEndDownSecond`.
    return FloorDiv(TimeTools::GetTimeStamp() + zoneTimeSC, TimeTools::DaySeconds) * TimeTools::DaySeconds - zoneTimeSC +
           TimeTools::DaySeconds;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::FuncRecordManager);
