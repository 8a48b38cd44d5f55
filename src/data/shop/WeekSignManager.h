#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the weekly sign-in; its members come with the feature.
struct WeekSignLocalData : LocalDataRecord<WeekSignLocalData> {
    using Self = WeekSignLocalData;
    HD_JSON_FIELDS()
};

class WeekSignManager : public MinimalFuncManager<WeekSignManager, WeekSignLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WeekSignLocalData;
using NuvoFramework::Persistent::WeekSignManager;
