#pragma once
#include <map>
#include <memory>
#include <optional>

#include "data/MinimalFuncManager.h"
#include "data/progression/DebuffInstanceLevelData.h"

struct DebuffInstanceLevelConfig;

namespace NuvoFramework::Persistent {

/// The saved state of the debuff instance; the rest of its members come with the feature.
struct DebuffInstanceLocalData : LocalDataRecord<DebuffInstanceLocalData> {
    using Self = DebuffInstanceLocalData;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(BattleRoleDic))
};

class DebuffInstanceManager : public MinimalFuncManager<DebuffInstanceManager, DebuffInstanceLocalData> {
public:
    /// The first of today's levels not yet completed; none when all are, or while no
    /// levels are generated (always, until the instance keeps its levels).
    std::optional<DebuffInstanceLevelData> GetFirstUnCompleteLevel() const { return std::nullopt; }
    /// A new level of that row, not stored; its waves come with the level generator.
    std::shared_ptr<DebuffInstanceLevelData> CreateLevel(const DebuffInstanceLevelConfig& config);

    /// The bonds active for this instance's formation: bond id to level.
    std::map<int, int> curFriendDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLocalData;
using NuvoFramework::Persistent::DebuffInstanceManager;
