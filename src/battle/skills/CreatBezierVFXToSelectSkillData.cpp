/*
 * Draws a quadratic curve from the bullet to a selected enemy and keeps an effect at its far end.
 * RealizationElement loads both objects, draws once, hooks OnUpdate to the bullet and passes on at
 * once, so the beam lives on beside the following steps until OnStop. OnUpdate picks the target
 * anew each time, so the beam jumps to another enemy when the first one dies or is deselected.
 * Either object may fail to load; the other is still shown.
 */
#include "battle/skills/CreatBezierVFXToSelectSkillData.h"

#include <algorithm>
#include <span>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillVfx.h"
#include "engine/math/Random.h"
#include "framework/BezierPath.h"
#include "resources/RsLoadManager.h"

namespace {

using Delay = BattleSkillBulletControl::DelayEvent;

/// Under the skill root at the world origin, unturned.
void AtWorldOrigin(engine::Transform* t) {
    // The curve is computed in world space, so its parent pose must not shift or turn the points.
    t->SetParent(SkillVfx::SkillRoot(), true);
    t->SetPosition(engine::Vector3::zero());
    t->SetRotation(engine::Quaternion::identity());
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> CreatBezierVFXToSelectSkillData::GetAction() {
    return CreatBezierVFXToSelectSkillAction::GetAction(this);
}

void CreatBezierVFXToSelectSkillData::OnChangePath() {
    SkillVfx::StripTemplateExtension(VfxPath);
}
void CreatBezierVFXToSelectSkillData::OnChangeVfxPathEnd() {
    SkillVfx::StripTemplateExtension(VfxPathEnd);
}

CharacterContrBase* CreatBezierVFXToSelectSkillAction::Target(const BattleSkillBulletControl& bullet) {
    // The order of selection decides, not distance; the dead and the bullet's own camp are passed
    // over.
    for (const auto& c : bullet.GetSelectCharacter())
        if (c && !c->isDead() && c->CampType != bullet.CampType) return c.get();
    return nullptr;
}

void CreatBezierVFXToSelectSkillAction::RealizationElement() {
    startpathindex = 0;
    curTime = 0;
    // A pooled action serves elements of any point count: the array follows each use.
    pathArr.assign(static_cast<std::size_t>(std::max(data->PointCount, 0)) + 1, engine::Vector3::zero());
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    RsLoadManager& loader = RsLoadManager::Instance();
    particleSystem = loader.Get<engine::ParticleSystem>(data->VfxPathEnd);
    if (engine::ParticleSystem* end = particleSystem.get()) {
        AtWorldOrigin(end->transform());
        // Stays hidden until OnUpdate finds a target and has a place for it.
        end->gameObject()->SetActive(false);
    }
    water = loader.Get<engine::LineRenderer>(data->VfxPath);
    if (engine::LineRenderer* beam = water.get()) AtWorldOrigin(beam->transform());
    path.clear();
    // Drawn before the hook is set, so the beam does not wait a frame to take its shape.
    OnUpdate();
    bullet->UpdateAction.Add(this, &CreatBezierVFXToSelectSkillAction::OnUpdate);
    RealizationElementEnd();
}

void CreatBezierVFXToSelectSkillAction::Show(bool on) {
    if (engine::LineRenderer* beam = water.get()) beam->gameObject()->SetActive(on);
    if (engine::ParticleSystem* end = particleSystem.get()) end->gameObject()->SetActive(on);
}

void CreatBezierVFXToSelectSkillAction::OnUpdate() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* target = bullet ? Target(*bullet) : nullptr;
    if (!target) {
        if (data->IsHideOnNoSelected) Show(false);
        return;
    }
    // Undoes an earlier hide, as a target may turn up again after a gap.
    Show(true);
    const engine::Vector3 p0 = bullet->transform()->position();
    engine::Transform* hit = target->AttackHitTrans ? target->AttackHitTrans.get() : target->transform();
    engine::Vector3 p2 = hit->position() + data->OffsetEndPos;
    p2.y += 0.5f;
    float f = data->CenterRota;
    // A fraction of 0.5 varies between 0.45 and 0.55; 0.95 could reach 1.045 and is cut to 1,
    // which keeps the middle point between the ends. Without jitter the value is used as given.
    if (data->IsRandom) f = std::clamp(data->CenterRota * engine::Random::Range(0.9f, 1.1f), 0.0f, 1.0f);
    // With ends at heights 1 and 3 and a fraction of 0.5, the line's height here is 2. A Height of
    // 4 then gives y = 4 without jitter, and 5.6 to 6.4 with it.
    engine::Vector3 p1 = p0 + (p2 - p0) * f;
    // Without jitter the height is a world height, not one above the line.
    p1.y = data->IsRandom ? p1.y + data->Height * engine::Random::Range(0.9f, 1.1f) : data->Height;
    pathPontArr = {p0, p1, p2};
    const std::vector<engine::Vector3>& points = BezierPath::GetBezierPathPoints(
        std::span<const engine::Vector3>(pathPontArr), BezierTP::Quadratic, data->PointCount);
    pathArr.assign(points.begin(), points.end());
    if (engine::LineRenderer* beam = water.get()) {
        // The count goes first, so that each index written below exists.
        beam->SetPositionCount(static_cast<int>(pathArr.size()));
        for (int i = 0; i < static_cast<int>(pathArr.size()); ++i)
            beam->SetPosition(i, pathArr[static_cast<std::size_t>(i)]);
    }
    if (engine::ParticleSystem* end = particleSystem.get()) end->transform()->SetPosition(pathArr.back());
}

void CreatBezierVFXToSelectSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &CreatBezierVFXToSelectSkillAction::OnUpdate);
    // Both objects are given back here and the references cleared, so this pooled action holds
    // nothing of its last use.
    if (engine::LineRenderer* beam = water.get()) SkillVfx::Release(beam->gameObject());
    if (engine::ParticleSystem* end = particleSystem.get()) SkillVfx::Release(end->gameObject());
    water = nullptr;
    particleSystem = nullptr;
    path.clear();
}
