/*
 * Adds the house to the bullet's selection in one step.
 */
#include "battle/skills/SelectedHouseSkillData.h"

#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectedHouseSkillData::GetAction() {
    return SelectedHouseSkillAction::GetAction(this);
}

void SelectedHouseSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->AddSelect(SelectGroups::House());
    // Runs even when there is no bullet, so the element still finishes.
    RealizationElementEnd();
}
