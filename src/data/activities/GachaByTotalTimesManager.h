#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the gacha by total draws; its members come with the feature.
struct GachaByTotalTimesLocalData : LocalDataRecord<GachaByTotalTimesLocalData> {
    using Self = GachaByTotalTimesLocalData;
    HD_JSON_FIELDS()
};

/// One activity gacha's draws; its members come with the feature.
struct GachaByTotalTimes {
    int gachaTotalCount = 0;
};

class GachaByTotalTimesManager : public MinimalFuncManager<GachaByTotalTimesManager, GachaByTotalTimesLocalData> {
public:
    /// The record of the gacha config id; none are kept until the feature comes.
    GachaByTotalTimes* GetRecord(int) { return nullptr; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GachaByTotalTimes;
using NuvoFramework::Persistent::GachaByTotalTimesLocalData;
using NuvoFramework::Persistent::GachaByTotalTimesManager;
