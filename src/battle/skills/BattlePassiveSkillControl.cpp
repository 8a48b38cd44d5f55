#include "battle/skills/BattlePassiveSkillControl.h"

#include "battle/CharacterContrBase.h"

void BattlePassiveSkillControl::IniteData(CharacterContrBase* role, int passiveSkillId, int level) {
    FromCharacter = role;
    PassiveSkillConfigID = passiveSkillId;
    SkillLevel = level;
    if (role) CampType = role->CampType;
    isDestroy = false;
}

void BattlePassiveSkillControl::StartSkill() {}

void BattlePassiveSkillControl::RecoveryPassiveSkill() {
    if (isDestroy) return;
    isDestroy = true;
}
