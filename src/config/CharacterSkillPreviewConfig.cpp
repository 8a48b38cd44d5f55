#include "config/CharacterSkillPreviewConfig.h"

const config::Fields<CharacterSkillPreviewConfig::Self>& CharacterSkillPreviewConfig::ConfigColumns() {
    static const config::Fields<Self> fields{{HD_FIELD(ID), HD_FIELD(MainRole), HD_FIELD(SpineAnchorPos), HD_FIELD(SpineLocalScale), HD_FIELD(MainRoleSite), HD_FIELD(LaunchSkillDelay), HD_FIELD(ResetDelay), HD_FIELD(TitleSpineSkillAniDelay), HD_FIELD(EnemyMoveSpeedTimes), HD_FIELD(YViewRange), HD_FIELD(BG), HD_FIELD(RoleId), HD_FIELD(RoleLevel), HD_FIELD(RoleStar), HD_FIELD(RoleSkillEvolutionLevel), HD_FIELD(HouseCurLevel), HD_FIELD(HouseCurHP)}, EnemyWaveColumns::Columns<Self>()};
    return fields;
}

template class ConfigRow<CharacterSkillPreviewConfig>;
