#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the expedition instance; its members come with the feature.
struct ExpeditionInstanceLocalData : LocalDataRecord<ExpeditionInstanceLocalData> {
    using Self = ExpeditionInstanceLocalData;
    HD_JSON_FIELDS()
};

class ExpeditionInstanceManager : public MinimalFuncManager<ExpeditionInstanceManager, ExpeditionInstanceLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLocalData;
using NuvoFramework::Persistent::ExpeditionInstanceManager;
