// Targeting, walking goals, facing and the counted move block of every character.
#include <cmath>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/characters/HouseContr.h"
#include "config/CharacterActionConfig.h"

engine::Vector3 CharacterContrBase::CheckPoint(const CharacterContrBase& c) {
    return c.CheckTrans ? c.CheckTrans->position() : c.transform()->position();
}

// Replaces each locked axis with this character's own value: seen from the origin with y locked,
// (9, 3, 0) becomes (9, 0, 0).
engine::Vector3 CharacterContrBase::WithOwnProhibitedAxes(engine::Vector3 pos) const {
    const engine::Vector3 own = transform()->position();
    if (IsProhibitX) pos.x = own.x;
    if (IsProhibitY) pos.y = own.y;
    if (IsProhibitZ) pos.z = own.z;
    return pos;
}

// Once initialised, setting the same target again does nothing. Before that it is always applied,
// but no event is raised.
void CharacterContrBase::SetTargetCharacter(CharacterContrBase* target) {
    // Taken before the reference is overwritten, because the event reports both the old and the
    // new target.
    CharacterContrBase* old = _targetCharacter.get();
    if (isInite && old == target) return;
    _targetCharacter = engine::Ref<CharacterContrBase>(target);
    SetTargetCharacterPos(target ? CheckPoint(*target) : PlayerTPCeneter);
    if (isInite) BroadcastListening(CharacterEventTP::ChangeTarget, {CharacterRefs::Arg(old), CharacterRefs::Arg(target)});
}

void CharacterContrBase::SetTargetCharacterPos(engine::Vector3 pos) {
    // An unchanged point leaves goal and direction as they are, so callers cannot use this to
    // force a recompute.
    if (pos == _targetCharacterPos) return;
    _targetCharacterPos = pos;
    _targetCharacterPosCheck = WithOwnProhibitedAxes(pos);
    UpdateTargetPos(true);
}

void CharacterContrBase::ForceRefreshTargetCharacter() {
    CharacterContrBase* target = _targetCharacter.get();
    if (!target) {
        SetMoveDirc({1, 0, 0});
        SetTargetCharacterPos(PlayerTPCeneter);
        return;
    }
    const engine::Vector3 there = target->transform()->position();
    // Only the x side counts here. With equal x the vector is zero and SetMoveDirc falls back to
    // the camp's default.
    SetMoveDirc(engine::Vector3{there.x - transform()->position().x, 0, 0}.normalized());
    SetTargetCharacterPos(there);
}

// Picks a new goal and starts walking. Unforced, it acts only on a character that can move and has
// arrived, so a walk under way keeps its goal; forced, only a rented move holds it off. A negative
// speed skips the goal and direction but still marks the character as moving.
void CharacterContrBase::UpdateTargetPos(bool isForce) {
    if (isForce ? isMoveRent : !(IsCanMove() && _isMoveEnd)) return;
    if (Speed() >= 0) {
        const engine::Vector3 own = transform()->position();
        CharacterContrBase* target = _targetCharacter.get();
        const bool atRestPoint = _targetCharacterPos == PlayerTPCeneter;
        const float minRange = characterConfig ? characterConfig->MinAttackRange : MinAttackRange;
        const float maxRange = characterConfig ? characterConfig->MaxAttackRange : MaxAttackRange;
        engine::Vector3 goal;
        if (!target && atRestPoint) {
            if (!isForce && own == PlayerTPCeneter) return;
            goal = PlayerTPCeneter;
        } else if (target && target->CharacterType != CharacterTP::House) {
            // Read again because the target may have moved since it was set.
            _targetCharacterPos = CheckPoint(*target);
            const engine::Vector3 toSelf = own - _targetCharacterPos;
            // A dot product of zero or less means the target is not behind. From 0 facing right
            // with maxRange 4, a target at 3 gives -3 and the character stays; at -3 it gives 3
            // and the character turns.
            if (!isForce && engine::Vector3::Dot(toSelf, _moveDirc) <= 0 &&
                engine::Vector3::Distance(own, _targetCharacterPos) < maxRange)
                return;
            SetMoveDirc((_targetCharacterPos - own).normalized());
            // Needs the direction set just above, which already has locked axes removed. A check
            // point at x 9 and minRange 1.5 give x 7.5.
            SetTargetPos(_targetCharacterPos - _moveDirc * minRange);
            _targetCharacterPosCheck = WithOwnProhibitedAxes(_targetCharacterPos);
            SetIsMoveEnd(false);
            return;
        } else {
            CharacterContrBase* house = target ? target : BattleHouseManager::Instance().Contr();
            // No house in this battle: nothing to walk to.
            if (!house) return;
            _targetCharacterPos = house->transform()->position();
            const float dis = characterConfig ? characterConfig->AutoHouseNorAttackDis : 0;
            // Starting from its own position keeps locked axes where they are.
            goal = own;
            if (!IsProhibitX) {
                // With the house at x 0 and dis 2, a character at 2 stays, while one at 3 walks
                // back to 2.
                if (!isForce && own.x - _targetCharacterPos.x <= dis) return;
                goal.x = _targetCharacterPos.x + dis;
            }
            if (!IsProhibitY) {
                if (!isForce && own.y - _targetCharacterPos.y <= dis) return;
                goal.y = _targetCharacterPos.y + dis;
            }
        }
        SetTargetPos(goal);
        SetMoveDirc((_targetCharacterPos - own).normalized());
    }
    SetIsMoveEnd(false);
}

void CharacterContrBase::UpdateMoveDirc(bool isForce) {
    if (!isForce && !IsCanMove()) return;
    SetMoveDirc((_targetCharacterPos - transform()->position()).normalized());
}

// A zero vector is replaced before the locked axes are cleared, and the length is restored
// afterwards: (1, 1, 1) with y and z locked becomes (1, 0, 0).
void CharacterContrBase::SetMoveDirc(engine::Vector3 v) {
    if (v == engine::Vector3::zero()) v = CampType == CampTP::Player ? engine::Vector3::one() : -engine::Vector3::one();
    if (IsProhibitX) v.x = 0;
    if (IsProhibitY) v.y = 0;
    if (IsProhibitZ) v.z = 0;
    v = v.normalized();
    if (v == _moveDirc) return;
    // Raised only for a real change, after the comparison above.
    isRefreshMove = true;
    _moveDirc = v;
    RefreshFacing();
}

bool CharacterContrBase::IsRestingAtCenter() const {
    return CampType == CampTP::Player && !_targetCharacter && _targetPos == PlayerTPCeneter &&
           transform()->position() == PlayerTPCeneter;
}

// A negative x scale faces right. Before initialisation the camp alone decides; afterwards
// direction does, except that a player resting at its centre always faces right.
void CharacterContrBase::RefreshFacing() {
    engine::SkeletonPlayer* sk = SkAni();
    if (!sk) return;
    float x = OrScale.x;
    if (!isInite) {
        if (CampType == CampTP::Player) x = -OrScale.x;
    } else if ((IsRestingAtCenter() && _isMoveEnd) || _moveDirc.x > 0) {
        x = -OrScale.x;
    }
    sk->transform()->SetLocalScale({x, OrScale.y, OrScale.z});
    if (VfxRoot) VfxRoot->SetLocalScale(x != OrScale.x ? engine::Vector3{-1, 1, 1} : engine::Vector3::one());
}

void CharacterContrBase::SetIsMoveEnd(bool value) {
    if (value == _isMoveEnd) return;
    // Stored before RefreshFacing below, which reads it to recognise a character at rest.
    _isMoveEnd = value;
    if (!value) {
        PlayWalkAni();
        return;
    }
    if (IsRestingAtCenter()) RefreshFacing();
    PlayIdleAni();
    if (isInite) BroadcastListening(CharacterEventTP::ArrveTarget);
}

void CharacterContrBase::MoveRentSet(bool isRent, engine::Vector3 dir, float speed) {
    // Must come before UpdateTargetPos, since even a forced update returns while the rented move
    // is on.
    SetIsMoveRent(isRent);
    RentMoveSpeed = speed;
    if (isRent)
        SetMoveDirc(dir);
    else
        UpdateTargetPos(true);
}

// Counted, so movement returns only when every stop has been released; a surplus release is
// ignored.
void CharacterContrBase::IsStopMove(bool isStop) {
    if (isStop)
        ++moveStopStateNum;
    else if (moveStopStateNum >= 1)
        --moveStopStateNum;
    isCanMove = moveStopStateNum == 0;
}

bool CharacterContrBase::CheckOtherSkillStopMove() const {
    return !m_skillOtherControlList.empty() && OtherSkillIsStopMove;
}

bool CharacterContrBase::CheckNorSkillStopMove() const { return !m_skillNorControlList.empty() && NorSkillIsStopMove; }

// At speed 0 the running casts are not consulted, so they cannot turn the answer to false.
bool CharacterContrBase::IsCanMove() {
    return isInite && !isMoveRent && !isDead() && isCanMove &&
           (Speed() == 0 || !(CheckOtherSkillStopMove() || CheckNorSkillStopMove()));
}
