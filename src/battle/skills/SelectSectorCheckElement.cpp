/*
 * Decides whether a point lies in the ring sector opening along the bullet's up axis, and supplies
 * the action that applies this test to characters.
 */
#include "battle/skills/SelectSectorCheckElement.h"

#include "battle/skills/BattleSkillCheck.h"

std::shared_ptr<BattleSkillActionInterface> SelectSectorCheckElement::GetAction() {
    return SelectSectorCheckSkillAction::GetAction(this);
}

bool SelectSectorCheckElement::Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos,
                                      engine::Vector3 point) const {
    engine::Vector3 axis = bullet.transform()->up();
    // Flattens the axis onto the plane z = 0, where the points lie.
    axis.z = 0;
    return BattleSkillCheck::SectorCheck(skillPos, point, axis, Angle, Radius, MinRadius);
}
