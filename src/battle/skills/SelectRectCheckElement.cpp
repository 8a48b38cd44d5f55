/*
 * Answers whether a point lies in a flat rectangle that moves and turns with the bullet.
 */
#include "battle/skills/SelectRectCheckElement.h"

#include "battle/skills/BattleSkillCheck.h"

std::shared_ptr<BattleSkillActionInterface> SelectRectCheckElement::GetAction() {
    return SelectRectCheckSkillAction::GetAction(this);
}

bool SelectRectCheckElement::Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos,
                                    engine::Vector3 point) const {
    (void)skillPos;
    // The offset is in the bullet's local space, which is why skillPos goes unused; z is then
    // dropped to match the flat point.
    engine::Vector3 origin = bullet.transform()->TransformPoint({OffSetStartPos.x, OffSetStartPos.y, 0});
    engine::Vector3 axis = bullet.transform()->up();
    origin.z = 0;
    axis.z = 0;
    return BattleSkillCheck::RectCheck(origin, point, axis, Hight, Wide);
}
