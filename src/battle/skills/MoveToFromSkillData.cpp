/*
 * Brings a bullet back to its caster in one of two ways, chosen when the step starts. Follow heads
 * for the caster's current position each frame and goes on until OnStop, while MoveToPoint flies
 * to a targetPos computed once and unhooks itself on arrival. Both run from the bullet's
 * UpdateAction, and OnStop removes both, since it does not track which one was hooked.
 */
#include "battle/skills/MoveToFromSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BulletAim.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> MoveToFromSkillData::GetAction() {
    return MoveToFromSkillAction::GetAction(this);
}

void MoveToFromSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    if (data->IsFloor) {
        bullet->UpdateAction.Remove(this, &MoveToFromSkillAction::Follow);
        bullet->UpdateAction.Add(this, &MoveToFromSkillAction::Follow);
        // Passes on whatever IsMoveEndNext says, because following has no arrival that could end
        // the step later.
        RealizationElementEnd();
        return;
    }
    CharacterContrBase* caster = bullet->FromCharacter.get();
    if (!caster) {
        // Nobody to return to: nothing flies, and the chain goes on.
        RealizationElementEnd();
        return;
    }
    const engine::Vector3 from = caster->transform()->position();
    if (caster->Speed() != 0 && (caster->IsCanMove() || caster->IsMoveRent())) {
        targetPos = BulletAim::AimAhead(bullet->transform()->position(), from, caster->MoveDirc().normalized(),
                                        data->MoveSpeed, BulletAim::MoveSpeed(*caster));
        // If the meeting point lies beyond where the caster is walking to, it will have stopped
        // before, so the bullet goes to the end of the walk.
        if (BulletAim::PastWalkTarget(targetPos, caster->TargetCharacterPos(), from))
            targetPos = caster->TargetCharacterPos();
    } else {
        targetPos = BulletAim::HitPoint(*caster);
    }
    targetPos.y += data->YOffset;
    // MoveToPoint flies along the up axis, so this turn is the aiming and must come after
    // targetPos has its final height.
    bullet->transform()->SetUp(targetPos - bullet->transform()->position());
    bullet->UpdateAction.Remove(this, &MoveToFromSkillAction::MoveToPoint);
    bullet->UpdateAction.Add(this, &MoveToFromSkillAction::MoveToPoint);
    if (!data->IsMoveEndNext) RealizationElementEnd();
}

void MoveToFromSkillAction::Follow() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    if (!caster) return;
    engine::Transform* t = bullet->transform();
    const engine::Vector3 goal = caster->transform()->position();
    const engine::Vector3 here = t->position();
    const engine::Vector3 dirc = (goal - here).normalized();
    const engine::Vector3 next = here + dirc * (data->MoveSpeed * engine::Time::deltaTime());
    // A negative product means the step went past the caster: with 0.1 left and a step of 1 the
    // bullet lands on the caster instead of swinging around it.
    t->SetPosition(engine::Vector3::Dot(goal - next, dirc) < 0 ? goal : next);
}

void MoveToFromSkillAction::MoveToPoint() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    engine::Transform* t = bullet->transform();
    const engine::Vector3 here = t->position();
    const engine::Vector3 up = t->up();
    const engine::Vector3 next = here + up * (data->MoveSpeed * engine::Time::deltaTime());
    // The goal lies along the up axis, so (goal - here) . (goal - next) has the sign of what
    // is left ahead; measured along the axis, a landing right on the goal is not missed
    // for a rounding error across it.
    if (engine::Vector3::Dot(targetPos - next, up) > 1e-5f) {
        t->SetPosition(next);
        return;
    }
    t->SetPosition(targetPos);
    bullet->UpdateAction.Remove(this, &MoveToFromSkillAction::MoveToPoint);
    if (data->IsMoveEndNext) RealizationElementEnd();
}

void MoveToFromSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->UpdateAction.Remove(this, &MoveToFromSkillAction::Follow);
        bullet->UpdateAction.Remove(this, &MoveToFromSkillAction::MoveToPoint);
    }
}
