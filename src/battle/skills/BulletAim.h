#pragma once
#include "engine/math/Vector3.h"

class BattleSkillBulletControl;
class CharacterContrBase;

/// The aiming rules the flying elements share.
class BulletAim {
public:
    /// Where a bullet at `bullet` flying straight at `bulletSpeed` meets a character at
    /// `reference` walking along the unit direction `dirc` at `speed`: the reference plus
    /// the later meeting distance along `dirc`. The reference itself when they never meet.
    /// Equal speeds take the one meeting of the linear equation.
    static engine::Vector3 AimAhead(engine::Vector3 bullet, engine::Vector3 reference, engine::Vector3 dirc,
                                    float bulletSpeed, float speed);
    /// The speed a character covers ground at: its forced-move speed while it is moved.
    static float MoveSpeed(CharacterContrBase& character);
    /// True when `aim` lies past `walkTo` as seen from `from`, the character's position.
    static bool PastWalkTarget(engine::Vector3 aim, engine::Vector3 walkTo, engine::Vector3 from);
    /// The first selected character that exists and is alive; null for none.
    static CharacterContrBase* FirstLiving(BattleSkillBulletControl& bullet);
    /// Where the character is hit: its hit point, else its own position.
    static engine::Vector3 HitPoint(CharacterContrBase& character);
};
