/*
 * Runs once over the enemy list and adds each eligible enemy that passes the HP test to the
 * bullet's selection, then ends the element whether or not anything was selected.
 */
#include "battle/skills/SelectEnemyByHpSkillData.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectEnemyByHpSkillData::GetAction() {
    return SelectEnemyByHpSkillAction::GetAction(this);
}

void SelectEnemyByHpSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (bullet && SelectGroups::IsPlayerCast(*bullet, SelectEnemyByHpSkillData::NotPlayerError)) {
        SelectGroups::WalkList(SelectGroups::EnemyList(), [&](CharacterContrBase* c) {
            if (!SelectGroups::IsEligibleEnemy(*c)) return;
            // Taken per enemy, since a ratio depends on its maximum: 0.5 of 1000 gives 500, and an
            // enemy at exactly 500 passes with either `Opt`.
            const std::int64_t threshold =
                data->IsUseRatio ? CharacterContrBase::Round(data->HpRatio * static_cast<float>(c->MaxHp())) : data->Hp;
            if (data->Opt <= 0 ? c->HP() >= threshold : c->HP() <= threshold) bullet->AddSelect(c);
        });
    }
    RealizationElementEnd();
}
