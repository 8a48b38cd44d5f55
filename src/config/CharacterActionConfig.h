#pragma once
#include "config/ConfigRow.h"

/// Movement, ranges and skills of a battle character: roles, enemies, soldiers and traps share it.
struct CharacterActionConfig : ConfigRow<CharacterActionConfig> {
    int ID = 0;
    int Type = 0;
    int SkillID = 0;
    int NorSkillID = 0;
    float MoveSpeedMin = 0;
    float MoveSpeedMax = 0;
    float PatrolY = 0;
    float PatrolX = 0;
    int BridsPos = 0;
    float MoveBackSpeed = 0;
    float Height = 0;
    float AniBaseSpeed = 0;
    float MaxAttackRange = 0;
    float MinAttackRange = 0;
    float AutoHouseNorAttackDis = 0;
    int ActionID = 0;
    static const config::Fields<Self>& ConfigColumns();
    /// A negative move speed would walk the character away from the fight for good: it is
    /// logged with the row and taken as its size.
    void CheckRow();
};

extern template class ConfigRow<CharacterActionConfig>;
