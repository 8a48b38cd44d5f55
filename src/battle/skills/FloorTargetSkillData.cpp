/*
 * Steers a bullet towards its caster's current target through a hook on the bullet's frame update.
 * Starting the step installs the hook and passes on at once; the hook then moves the bullet each
 * frame until the step is stopped.
 */
#include "battle/skills/FloorTargetSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> FloorTargetSkillData::GetAction() {
    return FloorTargetSkillAction::GetAction(this);
}

void FloorTargetSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        // Removed first so that a repeated start does not hook twice and double the speed.
        bullet->UpdateAction.Remove(this, &FloorTargetSkillAction::OnFloor);
        bullet->UpdateAction.Add(this, &FloorTargetSkillAction::OnFloor);
    }
    RealizationElementEnd();
}

void FloorTargetSkillAction::OnFloor() {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    const CharacterContrBase* target = caster ? caster->TargetCharacter() : nullptr;
    // Without a target the bullet stays put, and the hook remains for a later one.
    if (!target) return;
    engine::Vector3 goal = target->transform()->position();
    goal.y += data->YOffset;
    engine::Transform* t = bullet->transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 next = from + (goal - from).normalized() * data->FloorSpeed * engine::Time::deltaTime();
    // A negative dot product means the step went past the goal: from 0 to goal 1.3, a step to 1.5
    // flips the direction, so the goal is used.
    t->SetPosition(engine::Vector3::Dot((goal - next).normalized(), (goal - from).normalized()) < 0 ? goal : next);
}

void FloorTargetSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->UpdateAction.Remove(this, &FloorTargetSkillAction::OnFloor);
}
