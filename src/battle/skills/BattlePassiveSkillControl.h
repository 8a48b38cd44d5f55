#pragma once
#include <memory>

#include "battle/CampTP.h"

class CharacterContrBase;
class BattleSkillData;

/// One passive skill of a role in battle: watches its conditions every frame and casts
/// its skill when they hold and its cool-down has run out. The conditions and the cast
/// come with the passive-skill code; until then a started passive skill does nothing.
class BattlePassiveSkillControl {
public:
    /// Ended and not initialised again.
    bool isDestroy = true;
    int PassiveSkillConfigID = 0;
    int SkillLevel = 0;
    CampTP CampType = CampTP::Player;
    CharacterContrBase* FromCharacter = nullptr;
    float Cd = 0;
    float leftCd = 0;

    void IniteData(CharacterContrBase* role, int passiveSkillId, int level);
    void StartSkill();
    /// A second call does nothing.
    void RecoveryPassiveSkill();
};
