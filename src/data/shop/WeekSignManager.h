#pragma once
#include <cstdint>
#include <string>

#include "data/BaseFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved progress of the weekly sign-in.
struct WeekSignLocalData : LocalDataRecord<WeekSignLocalData> {
    using Self = WeekSignLocalData;
    /// Days claimed so far; also the index of the next row to claim.
    int SignDay = 0;
    /// Time stamp (s) of the local midnight after the latest claim; the next claim waits
    /// until the clock has passed it. 0: nothing claimed yet.
    std::int64_t NextDay0 = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(SignDay), HD_JSON_FIELD(NextDay0))
};

/// The weekly sign-in: one `WeekSignConfig` row a day, claimed at most once per calendar
/// day; a day without a claim is not lost, and once every row is claimed the run is over
/// for good. Broadcasts `BattleMsg::WeekSingn` on every claim and day change. Main thread.
class WeekSignManager : public BaseFuncManager<WeekSignManager, WeekSignLocalData> {
public:
    /// Its key in the once-a-day records.
    static inline const std::string FuncName = "Sign";

    /// Marks the day and listens for new days.
    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// A row is left and the clock has passed the latest claim's midnight.
    bool IsWeekSignAble() const;
    /// Every row has been claimed.
    bool IsAllWeekSignOver() const;
    /// A sign-in is due.
    bool IsRed() const { return IsWeekSignAble(); }
    /// Records a claim of the next row; does nothing before the next midnight.
    void NextSign();
    void OnNewDay();

    /// The record, made empty on first use when none was loaded.
    WeekSignLocalData& Data();

private:
    bool listening = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WeekSignLocalData;
using NuvoFramework::Persistent::WeekSignManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::WeekSignManager);
