#pragma once
#include "config/ConfigRow.h"

/// One level of a role's skill evolution, for the `PlayerCharacterConfig` row `RoleID`.
struct CharacterSkillEvolutionConfig : ConfigRow<CharacterSkillEvolutionConfig> {
    int ID = 0;
    int RoleID = 0;
    int EvolutionLevel = 0;
    int EvolutionType = 0;
    int SkillID = 0;
    int UnlockRoleLevel = 0;
    int EvolutionNewSkill = 0;
    int AttackRatio = 0;
    int AttackSpeedRatio = 0;
    int CostItemType = 0;
    int CostItemNum = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The first row in file order for that `RoleID` and `EvolutionLevel`, or null.
    static CharacterSkillEvolutionConfig* FindRow(int roleRowId, int evolutionLevel);
    /// Whether any row belongs to the `PlayerCharacterConfig` row `roleRowId`.
    static bool CanEvolve(int roleRowId);
};

extern template class ConfigRow<CharacterSkillEvolutionConfig>;
