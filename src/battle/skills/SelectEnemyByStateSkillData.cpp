/*
 * Tests each eligible enemy's states in one pass and adds the matches to the bullet's selection;
 * the element ends even when the cast is refused or nothing matches.
 */
#include "battle/skills/SelectEnemyByStateSkillData.h"

#include <algorithm>

#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectEnemyByStateSkillData::GetAction() {
    return SelectEnemyByStateSkillAction::GetAction(this);
}

void SelectEnemyByStateSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (bullet && SelectGroups::IsPlayerCast(*bullet, SelectEnemyByStateSkillData::NotPlayerError)) {
        const auto& states = data->States;
        SelectGroups::WalkList(SelectGroups::EnemyList(), [&](CharacterContrBase* c) {
            if (!SelectGroups::IsEligibleEnemy(*c)) return;
            auto holds = [c](int s) { return c->IsHaveState(static_cast<CharacterState>(s)); };
            // An enemy holding 1 but not 2 of the states {1, 2} is selected with `Opt` 1 and not
            // with `Opt` 0. An empty `States` selects no one with `Opt` 1 and every eligible enemy
            // with `Opt` 0.
            const bool pick = data->Opt >= 1 ? std::any_of(states.begin(), states.end(), holds)
                                             : std::all_of(states.begin(), states.end(), holds);
            if (pick) bullet->AddSelect(c);
        });
    }
    RealizationElementEnd();
}
