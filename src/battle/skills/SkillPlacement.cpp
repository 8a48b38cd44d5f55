/*
 * Turns a target, a storey's anchor or random bounds into a goal in the space of a handle's
 * parent, and moves the handle there in a straight line. RandomHandleGlide::Begin finds the
 * handle, gets its goal from RandomGoal and either puts the handle on it or stores goal and
 * direction. Step then uses those stored values frame by frame through GlideStep, so Begin must
 * have run first. Goals are local because handles are read and written through their local
 * position.
 */
#include "battle/skills/SkillPlacement.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/Log.h"

namespace SkillPlacement {

CharacterContrBase* FirstSelected(const BattleSkillBulletControl& bullet,
                                  const std::function<bool(const CharacterContrBase&)>& extra) {
    for (const auto& ref : bullet.GetSelectCharacter()) {
        CharacterContrBase* c = ref.get();
        // An empty `extra` lets any living entry through; it is tested first because calling an
        // empty std::function throws.
        if (c && !c->isDead() && (!extra || extra(*c))) return c;
    }
    return nullptr;
}

engine::Transform* SkeletonChild(const CharacterContrBase* character, const std::string& path) {
    engine::SkeletonPlayer* sk = character ? character->SkAni() : nullptr;
    if (!sk || path.empty()) return nullptr;
    return sk->transform()->Find(path);
}

engine::Vector3 ToParentSpace(const engine::Transform& node, engine::Vector3 world) {
    const engine::Transform* parent = node.parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

bool GlideStep(engine::Transform& node, engine::Vector3 goal, engine::Vector3 direc, float speed, float dt) {
    const engine::Vector3 current = node.localPosition();
    const engine::Vector3 next = current + direc * speed * dt;
    // Compares the way left before and after the step: a dot product of 0 or below means the goal
    // was reached or passed. From x 0 toward 1 at speed 10 and dt 0.125, next is 1.25, the two
    // directions are 1 and -1, and the handle is put on exactly 1.
    if (engine::Vector3::Dot((goal - next).normalized(), (goal - current).normalized()) <= 0) {
        node.SetLocalPosition(goal);
        return true;
    }
    node.SetLocalPosition(next);
    return false;
}

std::optional<engine::Vector3> RandomGoal(const CharacterContrBase& caster, const engine::Transform& handle,
                                          const RandomGoalRule& rule, int* floorDrawn) {
    if (floorDrawn) *floorDrawn = 0;
    BattleHouseManager& house = BattleHouseManager::Instance();
    const CharacterContrBase* target = caster.TargetCharacter();
    if (target && target != house.Contr()) return ToParentSpace(handle, target->transform()->position());
    if (!rule.UseFloor)
        return engine::Vector3{engine::Random::Range(rule.MinPos.x, rule.MaxPos.x),
                               engine::Random::Range(rule.MinPos.y, rule.MaxPos.y), 0};
    const int top = rule.MaxFloor > 0 ? rule.MaxFloor : house.MaxFloor();
    // The integer draw leaves out its upper bound, hence top + 1: storeys 1 to 3 need Range(1, 4).
    const int floor = engine::Random::Range(rule.MinFloor, top + 1);
    if (floorDrawn) *floorDrawn = floor;
    const engine::Transform* anchor = house.GetFloorTrans(floor);
    if (!anchor) return std::nullopt;
    const engine::Vector3 at = anchor->position();
    engine::Vector3 goal = ToParentSpace(handle, {handle.position().x, at.y, at.z});
    // The handle keeps its own local x and takes only y and z from the storey; OffPos can still
    // shift all three.
    goal.x = handle.localPosition().x;
    return goal + rule.OffPos;
}

RandomHandleGlide::Start RandomHandleGlide::Begin(const CharacterContrBase* caster, const RandomHandleMove& move,
                                                  const char* noHandleError, const char* noFloorError) {
    targetPosTrans = SkeletonChild(caster, move.BoneName);
    engine::Transform* handle = targetPosTrans.get();
    if (!handle) {
        Log::Error(noHandleError + move.BoneName, LogColor::red);
        return Start::Failed;
    }
    int floor = 0;
    // A null caster never gets this far, since SkeletonChild then returns no handle, so it can be
    // dereferenced here.
    const auto goal = RandomGoal(*caster, *handle, move, &floor);
    if (!goal) {
        Log::Error(noFloorError + std::to_string(floor), LogColor::red);
        return Start::Failed;
    }
    targerPos = *goal;
    if (move.IsSetTo) {
        handle->SetLocalPosition(*goal);
        return Start::Landed;
    }
    direc = (*goal - handle->localPosition()).normalized();
    return Start::Moving;
}

bool RandomHandleGlide::Step(float speed) {
    engine::Transform* handle = targetPosTrans.get();
    return !handle || GlideStep(*handle, targerPos, direc, speed, engine::Time::deltaTime());
}

}  // namespace SkillPlacement
