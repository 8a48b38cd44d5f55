#pragma once
#include <map>

#include "data/persistence/RecordFields.h"

namespace NuvoFramework::Persistent {

/// One owned role, or a battle's own copy of a role.
struct RoleInfo {
    using Self = RoleInfo;
    int roleId = 0;
    int roleLevel = 0;
    int Star = 0;
    int SkillEvolutionLevel = 1;
    /// Passive skill id to level; an absent skill is at level 0.
    std::map<int, int> PassiveSkillLevelDic;
    float CurPassiveProb = -1.0f;
    int CurPassiveIndex = 0;
    /// Equipment slot to the rune in it.
    std::map<int, int> EquipSlotDic;

    /// As read from a save or preset.
    RoleInfo() = default;
    /// A newly owned role: level 1, star 0.
    explicit RoleInfo(int id) : roleId(id), roleLevel(1), CurPassiveProb(0.0f) {}

    HD_JSON_FIELDS(HD_JSON_FIELD(roleId), HD_JSON_FIELD(roleLevel), HD_JSON_FIELD(Star), HD_JSON_FIELD(SkillEvolutionLevel),
                   HD_JSON_FIELD(PassiveSkillLevelDic), HD_JSON_FIELD(CurPassiveProb), HD_JSON_FIELD(CurPassiveIndex),
                   HD_JSON_FIELD(EquipSlotDic))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RoleInfo;
