/*
 * Turns the bullet so that its up axis points at the first selected character, then passes on. It
 * runs once per use and hooks nothing; with nobody selected the rotation stays as it was.
 */
#include "battle/skills/SetDirecToOneSelectElement.h"

#include <cmath>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillPlacement.h"
#include "engine/math/Quaternion.h"

std::shared_ptr<BattleSkillActionInterface> SetDirecToOneSelectElement::GetAction() {
    return SetDirecToOneSelectSkillAction::GetAction(this);
}

namespace {

/// The rotation that carries the world up axis onto `to` (a unit vector).
engine::Quaternion UpOnto(engine::Vector3 to) {
    const engine::Vector3 up = engine::Vector3::up();
    const float dot = engine::Vector3::Dot(up, to);
    // Opposite vectors have a cross product near zero and so no usable axis; any axis square to up
    // gives the half turn.
    if (dot < -0.99999f) return engine::Quaternion::AngleAxis(180, engine::Vector3::forward());
    const engine::Vector3 axis = engine::Vector3::Cross(up, to);
    if (axis.sqrMagnitude() < 1e-12f) return engine::Quaternion::identity();
    const float degrees = std::acos(dot < 1 ? dot : 1) * 180.0f / 3.14159265358979f;
    return engine::Quaternion::AngleAxis(degrees, axis.normalized());
}

}  // namespace

void SetDirecToOneSelectSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        if (CharacterContrBase* target = SkillPlacement::FirstSelected(*bullet)) {
            const engine::Vector3 d = (target->transform()->position() - bullet->transform()->position()).normalized();
            // Standing on the target gives a zero vector, which has no direction to turn to.
            if (d.sqrMagnitude() > 0) bullet->transform()->SetRotation(UpOnto(d));
        }
    }
    RealizationElementEnd();
}
