/*
 * Strikes the house once for a share of its maximum HP and then passes on. The amount depends on
 * the house alone; the caster only delivers it, so its attack value plays no part in `Value`.
 */
#include "battle/skills/NormolAttackDelHouseMaxHPSkillData.h"

#include <cmath>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/skills/BattleSkillBulletControl.h"

std::shared_ptr<BattleSkillActionInterface> NormolAttackDelHouseMaxHPSkillData::GetAction() {
    return NormolAttackDelHouseMaxHPSkillAction::GetAction(this);
}

std::int64_t NormolAttackDelHouseMaxHPSkillData::Value(std::int64_t maxHp, int orgMaxFloor) const {
    if (IsFloorRota) {
        // A house without storeys would divide by zero: it takes its whole HP at once.
        if (orgMaxFloor <= 0) return maxHp;
        // Rounded up so that the storeys' shares cover the whole: 100 HP over 3 storeys gives 34
        // each, 102 in all.
        return static_cast<std::int64_t>(std::ceil(static_cast<float>(maxHp) / static_cast<float>(orgMaxFloor)));
    }
    return static_cast<std::int64_t>(std::nearbyint(DelRota * static_cast<float>(maxHp)));
}

void NormolAttackDelHouseMaxHPSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    HouseContr* house = BattleHouseManager::Instance().Contr();
    if (caster && house)
        caster->AttackCharacter(data->Value(house->MaxHp(), BattleHouseManager::Instance().orgMaxFloor()), house,
                                bullet->SkillID, true, false);
    // Reached without a caster or a house too, so a missing one does not hold up the following
    // elements.
    RealizationElementEnd();
}
