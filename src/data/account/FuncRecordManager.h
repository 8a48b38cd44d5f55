#pragma once
#include <cstdint>
#include <string>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"
#include <map>

namespace NuvoFramework::Persistent {

/// The per-feature daily bookkeeping: when a feature last did its once-a-day action and
/// named counters.
struct FuncRecordLocalData : LocalDataRecord<FuncRecordLocalData> {
    using Self = FuncRecordLocalData;
    std::map<std::string, std::int64_t> FuncTime;
    std::map<std::string, int> FuncNum;
    HD_JSON_FIELDS(HD_JSON_FIELD(FuncTime), HD_JSON_FIELD(FuncNum))
};

/// The function records and the day clock that raises the new-day event.
class FuncRecordManager : public BaseFuncManager<FuncRecordManager, FuncRecordLocalData> {
public:
    std::int64_t zoneTimeSC = 0;
    std::int64_t curDayNum = 0;
    /// Once each time the day number changes while installed.
    engine::Delegate<void()> NewDayAction;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    std::int64_t GetNowDay() const;
    void UpdateDay();
    bool IsOneOpenFunc(const std::string& name) const;
    std::int64_t OpenFuncDisNowDay(const std::string& name) const;
    std::int64_t OpenFuncDisNowTimeS(const std::string& name) const;
    std::int64_t GetFuncTime(const std::string& name) const;
    /// -2 stands for now.
    void SetFuncTime(const std::string& name, std::int64_t stamp = -2);
    void SaveOneOpenFunc(const std::string& name, std::int64_t stamp = -2);
    void RemoveFuncSave(const std::string& name);
    void AddFuncNum(const std::string& name, int n = 1);
    void SetFuncNum(const std::string& name, int n);
    void ResetFuncNum(const std::string& name);
    int GetFuncNum(const std::string& name) const;
    std::int64_t TodayEndDownSecond() const;
    std::int64_t TodayEndStampSC() const;

private:
    std::int64_t DayOf(std::int64_t stamp) const;
    FuncRecordLocalData& Data();
    engine::HandlerKey updateKey{};
    bool subscribed = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::FuncRecordLocalData;
using NuvoFramework::Persistent::FuncRecordManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::FuncRecordManager);
