/*
 * Tests at each poll whether an enemy has come far enough to the left, with a limit that moves
 * right as the level rises.
 */
#include "battle/skills/IfHaveEnemyInRangeConElement.h"

#include "battle/sides/BattleEnemyManager.h"
#include "battle/characters/CharacterActionControl.h"

void IfHaveEnemyInRangeConElement::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const IfHaveEnemyInRangeConElement&>(master);
    if (Up > 0) XMin = m.XMin + Up * static_cast<float>(CurLevel);
    // The added 4 turns a position into a distance: XMin 1 with Up 0.5 at level 2 becomes 2 and is
    // shown as 6.
    if (isUp) AddUpDes(PassiveConCommon::OneDecimal(XMin + 4));
}

std::shared_ptr<BattleConActionInterface> IfHaveEnemyInRangeConElement::GetAction() {
    return IfHaveEnemyInRangeConAction::GetAction(this);
}

bool IfHaveEnemyInRangeConAction::IsCanLauncher() {
    const auto* enemies = BattleEnemyManager::Instance().EnemyList();
    if (!data || !enemies) return false;
    for (const auto& enemy : *enemies)
        if (enemy && enemy->transform()->position().x <= data->XMin) return true;
    return false;
}
