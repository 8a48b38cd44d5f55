/*
 * Shoots a bullet in a straight line at the first living character it has selected.
 * RealizationElement picks the target, has Goal compute the end point once and turns the bullet;
 * Move then runs from the bullet's UpdateAction until the point is reached or OnStop unhooks it. A
 * target that changes its course afterwards does not bend the flight.
 */
#include "battle/skills/MoveToSelectByLineElement.h"

#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BulletAim.h"
#include "data/CommonData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

std::shared_ptr<BattleSkillActionInterface> MoveToSelectByLineElement::GetAction() {
    return MoveToSelectByLineSkillAction::GetAction(this);
}

engine::Vector3 MoveToSelectByLineSkillAction::Goal(CharacterContrBase& target, engine::Vector3 from) const {
    const float yOffset = data->YOffset;
    if (dynamic_cast<HouseContr*>(&target)) {
        const engine::Vector3 house = target.transform()->position();
        // From up high the shot lands anywhere on the house; from low down it flies level.
        const float y = from.y >= CommonData::Current().EnemyDiMaxPosY
                            ? house.y + yOffset * engine::Random::Range(-2.0f, 2.0f)
                            : from.y + yOffset;
        return {house.x, y, house.z};
    }
    engine::Vector3 goal = BulletAim::HitPoint(target);
    // A PlayerContr is shot at where it stands, without a lead.
    if (!dynamic_cast<PlayerContr*>(&target)) {
        // A character at its move end counts as moving only through IsMoveRent, even if it could
        // walk.
        const bool moving = target.isMoveEnd() ? target.IsMoveRent() : (target.IsCanMove() || target.IsMoveRent());
        const float speed = BulletAim::MoveSpeed(target);
        if (moving && speed != 0) {
            const engine::Vector3 aim =
                BulletAim::AimAhead(from, goal, target.MoveDirc().normalized(), data->MoveSpeed, speed);
            // A lead past the end of the walk is dropped and the hit point stays the goal, since
            // the walker would not get that far.
            if (!BulletAim::PastWalkTarget(aim, target.TargetCharacterPos(), target.transform()->position()))
                goal = aim;
        }
    }
    goal.y += yOffset;
    return goal;
}

void MoveToSelectByLineSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterContrBase* target = BulletAim::FirstLiving(*bullet);
    contrBase = target;
    if (!target) {
        // Without a target Move is not hooked and could not end the step, so it ends here even
        // with IsAniEndNext set.
        RealizationElementEnd();
        return;
    }
    engine::Transform* t = bullet->transform();
    const engine::Vector3 from = t->position();
    targetPos = Goal(*target, from);
    // Turned on the battle plane: the forward axis stays the world's.
    t->SetUp({targetPos.x - from.x, targetPos.y - from.y, 0});
    bullet->UpdateAction.Remove(this, &MoveToSelectByLineSkillAction::Move);
    bullet->UpdateAction.Add(this, &MoveToSelectByLineSkillAction::Move);
    if (!data->IsAniEndNext) RealizationElementEnd();
}

void MoveToSelectByLineSkillAction::Move() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    engine::Transform* t = bullet->transform();
    const engine::Vector3 here = t->position();
    const engine::Vector3 dirc = (targetPos - here).normalized();
    const engine::Vector3 next = here + dirc * (data->MoveSpeed * engine::Time::deltaTime());
    // The product turns negative once a step has passed the goal and is 0 right on it; both count
    // as arrival, and the bullet is set on the goal exactly.
    if (engine::Vector3::Dot((targetPos - next).normalized(), dirc) > 0) {
        t->SetPosition(next);
        return;
    }
    t->SetPosition(targetPos);
    bullet->UpdateAction.Remove(this, &MoveToSelectByLineSkillAction::Move);
    if (data->IsAniEndNext) RealizationElementEnd();
}

void MoveToSelectByLineSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &MoveToSelectByLineSkillAction::Move);
}
