/*
 * Broadcasts the configured message on the bullet, if there is one, and ends its own step in the
 * same call either way.
 */
#include "battle/skills/DestroyBallisticSkillData.h"

#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> DestroyBallisticSkillData::GetAction() {
    return DestroyBallisticSkillAction::GetAction(this);
}

void DestroyBallisticSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->BroadcastListening(data->Index, {});
    RealizationElementEnd();
}
