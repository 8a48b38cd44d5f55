/*
 * Places or turns a skill bullet, or switches a part of its caster on or off. Each element hands
 * out its action through GetAction, and the action's RealizationElement does its work and calls
 * RealizationElementEnd in the same call. Actions that keep placing register a member function on
 * the bullet's UpdateAction, and their OnStop takes it off again. When the launcher or skeleton
 * they need is absent, the bullet stays where it is and the element still passes on.
 */
#include "battle/skills/PlacementElements.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace {

engine::Transform* LauncherOf(BattleSkillBulletControl& bullet) {
    BattleSkillLauncherControl* launcher = bullet.SkillLauncher.get();
    return launcher ? launcher->transform() : nullptr;
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> SetWordPositionElement::GetAction() {
    return SetWordPositionSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetWordDirectElement::GetAction() {
    return SetWordDirectSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetLocalDirectElement::GetAction() {
    return SetLocalDirectSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetLocalPositionElement::GetAction() {
    return SetLocalPositionSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetPosFllowLuncherSkillData::GetAction() {
    return SetPosFllowLuncherSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetPosOfAniBoneSkillData::GetAction() {
    return SetPosOfAniBoneSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> SetFromPathAtiveSkillData::GetAction() {
    return SetFromPathAtiveSkillAction::GetAction(this);
}

void SetWordPositionSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->transform()->SetPosition(data->WordPos);
    RealizationElementEnd();
}

void SetWordDirectSkillAction::RealizationElement() {
    // Only the direction of Dirc counts: (0, 5, 0) and (0, 1, 0) give the same up axis.
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->transform()->SetUp(data->Dirc.normalized());
    RealizationElementEnd();
}

void SetLocalDirectSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    // Subtracting the launcher's position from the transformed point leaves a pure world
    // direction. For an unrotated, unscaled launcher at (5, 0, 0), the default Dirc gives (4, 0,
    // 0) - (5, 0, 0) = (-1, 0, 0).
    if (engine::Transform* launcher = bullet ? LauncherOf(*bullet) : nullptr)
        bullet->transform()->SetUp((launcher->TransformPoint(data->Dirc) - launcher->position()).normalized());
    RealizationElementEnd();
}

void SetLocalPositionSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    const engine::Vector3 range = data->LocalPosRange;
    // The point is drawn once and kept in localPos, so a bullet placed every frame holds one
    // offset instead of jittering. A range of (2, 1, 0) gives x from -2 to 2 and y from -1 to 1; z
    // is 0 and LocalPos is ignored.
    localPos = data->IsUseRange ? engine::Vector3{engine::Random::Range(-range.x, range.x),
                                                  engine::Random::Range(-range.y, range.y), 0}
                                : data->LocalPos;
    if (data->IsFloor) {
        // Removing first keeps a repeated run from registering Place twice.
        bullet->UpdateAction.Remove(this, &SetLocalPositionSkillAction::Place);
        bullet->UpdateAction.Add(this, &SetLocalPositionSkillAction::Place);
    }
    // Without IsFloor this is the sole placement; with it, the bullet is already right before the
    // next update.
    Place();
    RealizationElementEnd();
}

void SetLocalPositionSkillAction::Place() {
    BattleSkillBulletControl* bullet = Bullet();
    if (engine::Transform* launcher = bullet ? LauncherOf(*bullet) : nullptr)
        bullet->transform()->SetPosition(launcher->TransformPoint(localPos));
}

// The action can be used again, so a handler left behind would go on moving the bullet after the
// stop.
void SetLocalPositionSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &SetLocalPositionSkillAction::Place);
}

void SetPosFllowLuncherSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->UpdateAction.Remove(this, &SetPosFllowLuncherSkillAction::Follow);
        bullet->UpdateAction.Add(this, &SetPosFllowLuncherSkillAction::Follow);
    }
    RealizationElementEnd();
}

// Takes over the position alone; the bullet keeps its own rotation. The first move comes with the
// next UpdateAction, not when the element starts.
void SetPosFllowLuncherSkillAction::Follow() {
    BattleSkillBulletControl* bullet = Bullet();
    if (engine::Transform* launcher = bullet ? LauncherOf(*bullet) : nullptr)
        bullet->transform()->SetPosition(launcher->position());
}

void SetPosFllowLuncherSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &SetPosFllowLuncherSkillAction::Follow);
}

void SetPosOfAniBoneSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterContrBase* caster = bullet->FromCharacter.get();
    engine::SkeletonPlayer* skeleton = caster ? caster->SkAni() : nullptr;
    // The bone is looked up here just to see that it exists. Storing null otherwise turns each
    // later Place into a no-op.
    targetPos = skeleton && skeleton->BoneWorldPosition(data->BoneName) ? skeleton : nullptr;
    Place();
    if (data->IsFloor) {
        bullet->UpdateAction.Remove(this, &SetPosOfAniBoneSkillAction::Place);
        bullet->UpdateAction.Add(this, &SetPosOfAniBoneSkillAction::Place);
    }
    RealizationElementEnd();
}

void SetPosOfAniBoneSkillAction::Place() {
    BattleSkillBulletControl* bullet = Bullet();
    engine::SkeletonPlayer* skeleton = targetPos.get();
    if (!bullet || !skeleton) return;
    // Read anew on each call, so the bullet follows the bone as the animation moves it.
    if (auto bone = skeleton->BoneWorldPosition(data->BoneName)) bullet->transform()->SetPosition(*bone);
}

void SetPosOfAniBoneSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet(); bullet && data->IsFloor)
        bullet->UpdateAction.Remove(this, &SetPosOfAniBoneSkillAction::Place);
    targetPos = nullptr;
}

void SetFromPathAtiveSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    // A path that finds nothing changes nothing. The action has no OnStop, so the part stays as
    // set after the element ends.
    if (engine::Transform* part = caster ? caster->transform()->Find(data->Path) : nullptr)
        part->gameObject()->SetActive(data->IsActive);
    RealizationElementEnd();
}
