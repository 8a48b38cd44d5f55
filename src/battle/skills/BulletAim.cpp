/*
 * Stateless helpers for aiming: AimAhead solves where a straight shot meets a walking character,
 * while the others supply speed, target and hit point or test whether an aim overshoots the walk.
 */
#include "battle/skills/BulletAim.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

engine::Vector3 BulletAim::AimAhead(engine::Vector3 bullet, engine::Vector3 reference, engine::Vector3 dirc,
                                    float bulletSpeed, float speed) {
    if (speed == 0) return reference;
    const engine::Vector3 v = bullet - reference;
    const float D = v.magnitude();
    const float theta = engine::Vector3::Angle(v, dirc);
    // By the law of cosines, a meeting s ahead satisfies D^2 + s^2 - k s = (ratio s)^2. With D 10,
    // a walk at right angles and speeds 5 and 3, k is 0, a is -16/9 and s is 7.5: the character
    // walks 7.5 while the bullet flies 12.5, both in 2.5 time units.
    const float k = 2 * D * std::cos(theta * 0.017453292f);
    const float ratio = bulletSpeed / speed;
    const float a = 1 - ratio * ratio;
    float s = 0;
    if (a == 0) {
        // Equal speeds leave a s^2 - k s + D^2 = 0 linear: one meeting, ahead only.
        if (!(k > 0)) return reference;
        s = D * D / k;
    } else {
        const float disc = k * k - 4 * a * D * D;
        if (!(disc >= 0)) return reference;
        const float root = std::sqrt(disc);
        // A faster bullet makes a negative and the roots opposite in sign, so the larger one lies
        // ahead.
        s = std::max((k + root) / (2 * a), (k - root) / (2 * a));
    }
    if (!std::isfinite(s)) return reference;
    return reference + dirc * s;
}

float BulletAim::MoveSpeed(CharacterContrBase& character) {
    return character.IsMoveRent() ? character.RentMoveSpeed : character.Speed();
}

bool BulletAim::PastWalkTarget(engine::Vector3 aim, engine::Vector3 walkTo, engine::Vector3 from) {
    // Negative when the two directions, both taken from `walkTo`, are more than 90 degrees apart.
    return engine::Vector3::Dot((aim - walkTo).normalized(), (from - walkTo).normalized()) < 0;
}

CharacterContrBase* BulletAim::FirstLiving(BattleSkillBulletControl& bullet) {
    for (const auto& ref : bullet.GetSelectCharacter())
        if (CharacterContrBase* c = ref.get(); c && !c->isDead()) return c;
    return nullptr;
}

engine::Vector3 BulletAim::HitPoint(CharacterContrBase& character) {
    engine::Transform* hit = character.AttackHitTrans.get();
    return hit ? hit->position() : character.transform()->position();
}
