#pragma once
#include <vector>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the expedition instance; its members come with the feature.
struct ExpeditionInstanceLocalData : LocalDataRecord<ExpeditionInstanceLocalData> {
    using Self = ExpeditionInstanceLocalData;
    HD_JSON_FIELDS()
};

class ExpeditionInstanceManager : public MinimalFuncManager<ExpeditionInstanceManager, ExpeditionInstanceLocalData> {
public:
    /// The won battle points of the current expedition, latest first; empty while no map
    /// is kept (always, until the expedition map is).
    std::vector<int> GetAllCompletedLevelIds() const { return {}; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLocalData;
using NuvoFramework::Persistent::ExpeditionInstanceManager;
