/*
 * Sets whether the caster can be selected, then passes on; with no bullet or caster it only passes
 * on. The setting stays after the step, as no OnStop here reverts it.
 */
#include "battle/skills/ChangeFromSelectedSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> ChangeFromSelectedSkillData::GetAction() {
    return ChangeFromSelectedSkillAction::GetAction(this);
}

void ChangeFromSelectedSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr)
        caster->SetIsCanSelected(data->IsCanSelected);
    RealizationElementEnd();
}
