#include "config/CharacterSkillEvolutionConfig.h"

const config::Fields<CharacterSkillEvolutionConfig::Self>& CharacterSkillEvolutionConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(RoleID), HD_FIELD(EvolutionLevel), HD_FIELD(EvolutionType), HD_FIELD(SkillID), HD_FIELD(UnlockRoleLevel), HD_FIELD(EvolutionNewSkill), HD_FIELD(AttackRatio), HD_FIELD(AttackSpeedRatio), HD_FIELD(CostItemType), HD_FIELD(CostItemNum)};
    return fields;
}

CharacterSkillEvolutionConfig* CharacterSkillEvolutionConfig::FindRow(int roleRowId, int evolutionLevel) {
    for (auto* row : ConfigList())
        if (row->RoleID == roleRowId && row->EvolutionLevel == evolutionLevel) return row;
    return nullptr;
}

bool CharacterSkillEvolutionConfig::CanEvolve(int roleRowId) {
    for (auto* row : ConfigList())
        if (row->RoleID == roleRowId) return true;
    return false;
}

template class ConfigRow<CharacterSkillEvolutionConfig>;
