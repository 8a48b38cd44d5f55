/*
 * Makes one pass over the enemies, keeping the closest so far, and adds at most one to the
 * bullet's selection. The element ends either way, so later steps cannot rely on a target having
 * been selected.
 */
#include "battle/skills/SelectNearestEnemySkillData.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectNearestEnemySkillData::GetAction() {
    return SelectNearestEnemySkillAction::GetAction(this);
}

void SelectNearestEnemySkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    Raduis = data->IsUseAttackRaduis ? (caster ? caster->MaxAttackRange : 0) : data->Raduis;
    if (bullet && SelectGroups::IsPlayerCast(*bullet, SelectNearestEnemySkillData::NotPlayerError)) {
        CharacterContrBase* nearest = nullptr;
        // Begins at the reach and shrinks with each hit: for reach 5 and distances 6, 4, 3, 3 the
        // last is taken.
        float best = Raduis;
        const float fromX = SelectGroups::BulletX(*bullet);
        SelectGroups::WalkList(SelectGroups::EnemyList(), [&](CharacterContrBase* c) {
            float d = 0;
            // The later of equal distances wins.
            if (SelectGroups::IsEligibleEnemy(*c) && SelectGroups::XDistance(fromX, *c, d) && d <= best) {
                best = d;
                nearest = c;
            }
        });
        if (nearest) bullet->AddSelect(nearest);
    }
    RealizationElementEnd();
}
