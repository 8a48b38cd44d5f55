/*
 * Flies a bullet a set distance along a fixed direction. The start of the step records the origin
 * and hooks Move to the bullet's UpdateAction; Move then adds up the distance and places the
 * bullet anew from the origin until MoveDis is reached. Arrival or OnStop unhooks it.
 */
#include "battle/skills/MoveToDisElement.h"

#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> MoveToDisElement::GetAction() { return MoveToDisSkillAction::GetAction(this); }

void MoveToDisSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    curMoveDis = 0;
    speed = data->Velocity.magnitude();
    orPos = bullet->transform()->position();
    targetPos = orPos + data->Velocity.normalized() * data->MoveDis;
    // Removed before it is added, so a step that runs again still moves once a frame.
    bullet->UpdateAction.Remove(this, &MoveToDisSkillAction::Move);
    bullet->UpdateAction.Add(this, &MoveToDisSkillAction::Move);
    if (!data->IsAniEndNext) RealizationElementEnd();
}

void MoveToDisSkillAction::Move() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    curMoveDis += speed * engine::Time::deltaTime();
    const engine::Vector3 dirc = data->Velocity.normalized();
    if (curMoveDis < data->MoveDis) {
        bullet->transform()->SetPosition(orPos + dirc * curMoveDis);
        return;
    }
    curMoveDis = data->MoveDis;
    bullet->transform()->SetPosition(orPos + dirc * data->MoveDis);
    // Unhooked before passing on, so the finished flight is off the frame event when the next step
    // starts.
    bullet->UpdateAction.Remove(this, &MoveToDisSkillAction::Move);
    if (data->IsAniEndNext) RealizationElementEnd();
}

void MoveToDisSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->UpdateAction.Remove(this, &MoveToDisSkillAction::Move);
}
