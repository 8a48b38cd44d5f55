/*
 * Sends a bullet along a three-point path, run by a tween instead of the bullet's UpdateAction.
 * RealizationElement fixes the goal, Fly builds the path and starts the tween, and the tween's
 * callbacks turn the bullet along its motion and report the end to OnFlightEnd. While the step is
 * active, GameDeceleration messages rescale the running tween. OnStop ends that listening but
 * leaves the tween alone, so callbacks can arrive late and check that their bullet or action still
 * exists.
 */
#include "battle/skills/MoveToSelectByParabolaElement.h"

#include <cmath>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BulletAim.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgArgs.h"
#include "framework/MsgManager.h"

namespace {

using Msg = MsgManager::MsgDelegate;

// Turns a number from the data into an enum value if it lies in 0 to last; anything else is logged
// and replaced by the fallback, so no undefined enum value reaches the tween.
template <class E>
E Checked(int value, int last, E fallback, const char* key) {
    if (value >= 0 && value <= last) return static_cast<E>(value);
    Log::Error(std::string("策划数据错误: MoveToSelectByParabolaElement 的 ") + key + " = " + std::to_string(value) +
                   " 超出范围, 用默认值",
               LogColor::red);
    return fallback;
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> MoveToSelectByParabolaElement::GetAction() {
    return MoveToSelectByParabolaSkillAction::GetAction(this);
}

void MoveToSelectByParabolaElement::SetPathFrames() {
    if (CuvePath) CurPathFrames = CuvePath->keys();
}

void MoveToSelectByParabolaElement::SetCuvePath() {
    // Built once and then reused by later runs of the same data, so keys changed afterwards have
    // no effect while CuvePath is set. Without keys it stays null and the flight is linear.
    if (!CurPathFrames.empty() && !CuvePath) CuvePath = std::make_shared<engine::KeyCurve>(CurPathFrames);
}

engine::Vector3 MoveToSelectByParabolaSkillAction::Goal(BattleSkillBulletControl& bullet) const {
    if (CharacterContrBase* target = BulletAim::FirstLiving(bullet)) {
        const engine::Vector3 hit = BulletAim::HitPoint(*target);
        if (!dynamic_cast<CharacterActionControl*>(target) || target->isMoveEnd() || !target->IsCanMove()) return hit;
        // FlyTime is passed as the bullet's speed, matching Fly, which divides the distance by it.
        const engine::Vector3 aim = BulletAim::AimAhead(bullet.transform()->position(), hit,
                                                        target->MoveDirc().normalized(), data->FlyTime,
                                                        BulletAim::MoveSpeed(*target));
        const engine::Vector3 walkTo = target->TargetCharacterPos();
        // Both vectors point the same way while the aim is short of the walk's end. Walking from 4
        // to -4 with the aim at 1.69, both point to -x and the aim holds; from -3 with the aim at
        // -5.31 they oppose, and the hit point is used.
        const bool beforeWalkEnd = engine::Vector3::Dot((walkTo - aim).normalized(),
                                                 (walkTo - target->transform()->position()).normalized()) > 0;
        return beforeWalkEnd ? aim : hit;
    }
    // With no living target the bullet still flies, as far as its caster can reach; without a
    // caster the goal is its own place.
    CharacterContrBase* caster = bullet.FromCharacter.get();
    if (!caster) return bullet.transform()->position();
    const engine::Vector3 pos = caster->transform()->position();
    if (dynamic_cast<CharacterActionControl*>(caster))
        return pos + (caster->TargetCharacterPos() - pos).normalized() * caster->MaxAttackRange;
    const HouseContr* house = BattleHouseManager::Instance().Contr();
    const float houseY = house ? house->transform()->position().y : 0;
    return {pos.x + caster->MaxAttackRange, houseY, 0};
}

void MoveToSelectByParabolaSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    data->SetCuvePath();
    targetPos = data->IsCustomPos ? engine::Vector3{data->TargetPos.x, data->TargetPos.y, 0} : Goal(*bullet);
    Fly(*bullet);
    if (!data->IsAniEndNext) RealizationElementEnd();
    // Unregistered first, so a step that runs again does not hear the message twice.
    MsgManager::Instance().UnRegister(BattleMsg::GameDeceleration,
                                      Msg::Bind(this, &MoveToSelectByParabolaSkillAction::OnGameDeceleration));
    MsgManager::Instance().Register(BattleMsg::GameDeceleration,
                                    Msg::Bind(this, &MoveToSelectByParabolaSkillAction::OnGameDeceleration));
}

void MoveToSelectByParabolaSkillAction::Fly(BattleSkillBulletControl& bullet) {
    engine::Transform* t = bullet.transform();
    const engine::Vector3 start = t->position();
    const engine::Vector3 goal = targetPos + data->OffestVector;
    const float distance = engine::Vector3::Distance(start, goal);
    // TopPosRota is a share of the way: 0.5 puts the middle point half-way. It stays on the
    // straight line unless IsRandom is set, as the arch is added only there.
    engine::Vector3 top = start + (goal - start).normalized() * (distance * data->TopPosRota);
    if (data->IsRandom) {
        top.x *= engine::Random::Range(0.9f, 1.1f);
        // The arch grows with the distance: 5 units across with Height 0.2 lift the point by 1,
        // give or take a tenth.
        top.y += (data->Height * std::fabs(goal.x - start.x) + data->Heighty * std::fabs(goal.y - start.y)) *
                 engine::Random::Range(0.9f, 1.1f);
    }
    m_MovePath[0] = start;
    m_MovePath[1] = top;
    m_MovePath[2] = goal;
    const auto kind = Checked(data->FlyPathType, 2, engine::PathKind::CatmullRom, "FlyPathType");
    const auto facing = Checked(data->FlyPathMode, 3, engine::PathFacing::SideScroller2D, "FlyPathMode");
    // A distance of 5 at FlyTime 10 takes 0.5 s; a FlyTime of 0 or less gives a duration of 0
    // instead of a division by zero.
    const float duration = data->FlyTime > 0 ? distance / data->FlyTime : 0;
    curTween = engine::Tweens::Path(t, m_MovePath, duration, kind, facing, 10);
    if (data->CuvePath)
        curTween->SetEase([curve = data->CuvePath](float p) { return curve->Evaluate(p); });
    else
        curTween->SetEase(engine::Ease::Linear);
    // On real time times the battle's scale, so slow motion slows the flight once, not
    // twice through the frame clock as well.
    curTween->SetUpdate(true).SetTimeScale(SGameManager::Instance().GameTimeScale());
    // The previous position has to survive from one update to the next, so it is held by pointer;
    // a copy inside the lambda would be const.
    auto last = std::make_shared<engine::Vector3>(start);
    engine::Ref<BattleSkillBulletControl> ref(&bullet);
    curTween->OnUpdate([ref, last] {
        BattleSkillBulletControl* b = ref.get();
        if (!b) return;
        const engine::Vector3 now = b->transform()->position();
        // Skipped when the bullet has not moved, as a zero vector gives no direction to turn to.
        if (!(now == *last)) b->transform()->SetUp(now - *last);
        *last = now;
    });
    // Held weakly, so the tween's callback does not keep the action alive.
    std::weak_ptr<BattleSkillActionCommon> self = weak_from_this();
    const engine::Tween* flight = curTween.get();
    curTween->OnComplete([self, flight] {
        if (auto action = self.lock()) static_cast<MoveToSelectByParabolaSkillAction&>(*action).OnFlightEnd(flight);
    });
}

void MoveToSelectByParabolaSkillAction::OnFlightEnd(const engine::Tween* flight) {
    // The pointer serves only to tell flights apart: the end of an earlier tween must not end a
    // step that has since started a new one.
    if (curTween.get() != flight || !isRealization || !Bullet()) return;
    if (data->IsAniEndNext) RealizationElementEnd();
}

void MoveToSelectByParabolaSkillAction::OnGameDeceleration(MsgArgs* args) {
    if (curTween && args) curTween->SetTimeScale(args->Get<float>(1));
}

void MoveToSelectByParabolaSkillAction::OnStop(bool) {
    // The flight goes on: recycling the bullet kills every tween on it.
    MsgManager::Instance().UnRegister(BattleMsg::GameDeceleration,
                                      Msg::Bind(this, &MoveToSelectByParabolaSkillAction::OnGameDeceleration));
}
