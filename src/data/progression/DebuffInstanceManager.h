#pragma once
#include <optional>

#include "data/MinimalFuncManager.h"
#include "data/progression/DebuffInstanceLevelData.h"

namespace NuvoFramework::Persistent {

/// The saved state of the debuff instance; its members come with the feature.
struct DebuffInstanceLocalData : LocalDataRecord<DebuffInstanceLocalData> {
    using Self = DebuffInstanceLocalData;
    HD_JSON_FIELDS()
};

class DebuffInstanceManager : public MinimalFuncManager<DebuffInstanceManager, DebuffInstanceLocalData> {
public:
    /// The first of today's levels not yet completed; none when all are, or while no
    /// levels are generated (always, until the instance keeps its levels).
    std::optional<DebuffInstanceLevelData> GetFirstUnCompleteLevel() const { return std::nullopt; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLocalData;
using NuvoFramework::Persistent::DebuffInstanceManager;
