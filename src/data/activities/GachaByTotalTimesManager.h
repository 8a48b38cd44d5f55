#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the gacha by total draws; its members come with the feature.
struct GachaByTotalTimesLocalData : LocalDataRecord<GachaByTotalTimesLocalData> {
    using Self = GachaByTotalTimesLocalData;
    HD_JSON_FIELDS()
};

class GachaByTotalTimesManager : public MinimalFuncManager<GachaByTotalTimesManager, GachaByTotalTimesLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GachaByTotalTimesLocalData;
using NuvoFramework::Persistent::GachaByTotalTimesManager;
