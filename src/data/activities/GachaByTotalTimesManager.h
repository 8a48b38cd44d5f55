#pragma once
#include <map>

#include "data/activities/ActivityFuncManager.h"
#include "data/activities/GachaByTotalTimes.h"

namespace NuvoFramework::Persistent {

/// The saved state of the activity gachas.
struct GachaByTotalTimesLocalData : LocalDataRecord<GachaByTotalTimesLocalData> {
    using Self = GachaByTotalTimesLocalData;
    /// Gacha config id to the gacha, from the activity's `AddRecord` to its `RemoveRecord`.
    std::map<int, GachaByTotalTimes> gachaByTotalTimesRecords;
    HD_JSON_FIELDS(HD_JSON_FIELD(gachaByTotalTimesRecords))
};

/// The activity gachas by config id. Main thread only.
class GachaByTotalTimesManager
    : public ActivityFuncManager<GachaByTotalTimesManager, GachaByTotalTimesLocalData, GachaByTotalTimes,
                                 &GachaByTotalTimesLocalData::gachaByTotalTimesRecords> {
public:
    void Install() override { InitRecords(); }
    void Uninstall() override {}
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GachaByTotalTimesLocalData;
using NuvoFramework::Persistent::GachaByTotalTimesManager;
