#include "battle/skills/BattleSkillControl.h"

void BattleSkillControl::FromCharacterRecoveryDestroy() {
    if (isDestroy) return;
    isDestroy = true;
    SkillConfigID = -1;
    FormRemoveSkill = nullptr;
}
