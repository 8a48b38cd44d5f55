#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the monthly cards; its members come with the feature.
struct MonthlyCardLocalData : LocalDataRecord<MonthlyCardLocalData> {
    using Self = MonthlyCardLocalData;
    HD_JSON_FIELDS()
};

class MonthlyCardManager : public MinimalFuncManager<MonthlyCardManager, MonthlyCardLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MonthlyCardLocalData;
using NuvoFramework::Persistent::MonthlyCardManager;
