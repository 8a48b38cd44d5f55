#pragma once
#include <string>

#include "config/ConfigRow.h"
#include "config/EnemyWaveColumns.h"

/// One scripted battle of the skill preview of a main role: its line-up, view and enemy waves.
struct CharacterSkillPreviewConfig : ConfigRow<CharacterSkillPreviewConfig>, EnemyWaveColumns {
    int ID = 0;
    int MainRole = 0;
    config::FloatList SpineAnchorPos;
    config::FloatList SpineLocalScale;
    int MainRoleSite = 0;
    float LaunchSkillDelay = 0;
    float ResetDelay = 0;
    float TitleSpineSkillAniDelay = 0;
    float EnemyMoveSpeedTimes = 0;
    config::FloatList YViewRange;
    std::string BG;
    config::IntIntMap RoleId;
    config::IntIntMap RoleLevel;
    config::IntIntMap RoleStar;
    config::IntIntMap RoleSkillEvolutionLevel;
    int HouseCurLevel = 0;
    int HouseCurHP = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<CharacterSkillPreviewConfig>;
