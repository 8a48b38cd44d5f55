#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/ItemConfigData.h"
#include "data/MinimalFuncManager.h"
#include "data/progression/ExpeditionInstanceLevelData.h"

namespace NuvoFramework::Persistent {

/// The saved state of the expedition instance; the rest of its members come with the feature.
struct ExpeditionInstanceLocalData : LocalDataRecord<ExpeditionInstanceLocalData> {
    using Self = ExpeditionInstanceLocalData;
    /// Battle site (0 to 5) to role id; a negative id is a role hired at a post station.
    std::map<int, int> BattleRoleDic;
    /// One entry per `ExpeditionBuffConfig` row in table order: `ID` the buff, `Num` its level.
    std::vector<ItemIDNum> BuffList;
    /// Role id to stamina; a role at full stamina has no entry.
    std::map<int, int> RolePhysicalDic;
    /// Hired role id (negative) to its fixed attack.
    std::map<int, std::int64_t> PostStationRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(BattleRoleDic), HD_JSON_FIELD(BuffList), HD_JSON_FIELD(RolePhysicalDic),
                   HD_JSON_FIELD(PostStationRoleDic))
};

class ExpeditionInstanceManager
    : public MinimalFuncManager<ExpeditionInstanceManager, ExpeditionInstanceLocalData> {
public:
    /// The won battle points of the current expedition, latest first; empty while no map
    /// is kept (always, until the expedition map is).
    std::vector<int> GetAllCompletedLevelIds() const { return {}; }
    /// The role's stamina; `CommonData.ExpeditionRolePhysicalMax` when not recorded.
    int GetRolePhysical(int roleId);
    /// The attack of a hired role; 0 when it is not hired.
    std::int64_t GetPostStationRoleAttack(int roleId);
    /// A new level of map layer `levelIndex` (the last row past the end), key unset; its
    /// waves come with the level generator. Null (logged) when the table is empty.
    std::shared_ptr<ExpeditionInstanceLevelData> CreateLevelData(int levelIndex);

    /// The bonds active for the expedition's formation: bond id to level.
    std::map<int, int> curFriendDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLocalData;
using NuvoFramework::Persistent::ExpeditionInstanceManager;
