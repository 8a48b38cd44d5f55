/*
 * Adds the bullet's caster to the selection if there is one and it can be selected.
 */
#include "battle/skills/SelectedFromSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> SelectedFromSkillData::GetAction() {
    return SelectedFromSkillAction::GetAction(this);
}

void SelectedFromSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        CharacterContrBase* caster = bullet->FromCharacter.get();
        if (caster && caster->IsCanSelected()) bullet->AddSelect(caster);
    }
    // Reached without a bullet or a selectable caster too, so the element finishes in each case.
    RealizationElementEnd();
}
