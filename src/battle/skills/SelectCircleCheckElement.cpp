/*
 * Ties the circle shape to its skill action and passes the area test to the shared circle check,
 * using only the flat position and `Radius`.
 */
#include "battle/skills/SelectCircleCheckElement.h"

#include "battle/skills/BattleSkillCheck.h"

std::shared_ptr<BattleSkillActionInterface> SelectCircleCheckElement::GetAction() {
    return SelectCircleCheckSkillAction::GetAction(this);
}

bool SelectCircleCheckElement::Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos,
                                      engine::Vector3 point) const {
    (void)bullet;
    return BattleSkillCheck::CircleCheck(skillPos, point, Radius);
}
