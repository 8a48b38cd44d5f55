/*
 * Swings one child of the caster's skeleton round another toward the first selected enemy.
 * RealizationElement puts the part at rest, measures its distance to the centre and hooks
 * ToSelectedUpdata, which steps the part along a straight line to the circle point each frame.
 * OnStop unhooks it, puts the part back and drops both references.
 */
#include "battle/skills/SetFromAniToSelectSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillPlacement.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> SetFromAniToSelectSkillData::GetAction() {
    return SetFromAniToSelectSkillAction::GetAction(this);
}

void SetFromAniToSelectSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    centerPos = SkillPlacement::SkeletonChild(caster, data->CenterName);
    targetPos = SkillPlacement::SkeletonChild(caster, data->TargetName);
    raduis = 0;
    if (engine::Transform* part = targetPos.get()) {
        // The rest pose comes first, so raduis is the distance at rest and not one left by an
        // earlier move.
        part->SetLocalPosition(data->OldPos);
        if (centerPos) raduis = engine::Vector3::Distance(part->position(), centerPos->position());
    }
    if (bullet) bullet->UpdateAction.Add(this, &SetFromAniToSelectSkillAction::ToSelectedUpdata);
    RealizationElementEnd();
}

void SetFromAniToSelectSkillAction::ToSelectedUpdata() {
    BattleSkillBulletControl* bullet = Bullet();
    engine::Transform* part = targetPos.get();
    engine::Transform* centre = centerPos.get();
    if (!bullet || !part || !centre) return;
    const CampTP camp = bullet->CampType;
    const CharacterContrBase* enemy =
        SkillPlacement::FirstSelected(*bullet, [camp](const CharacterContrBase& c) { return c.CampType != camp; });
    if (!enemy) return;
    const engine::Vector3 d = (enemy->transform()->position() - centre->position()).normalized();
    const engine::Vector3 goal = centre->position() + d * raduis;
    const engine::Vector3 from = part->position();
    const engine::Vector3 gap = goal - from;
    const float distance = gap.magnitude();
    // At MoveSpeed 0.3 a gap of 1 shrinks to 0.7, 0.4 and 0.1, and the fourth frame lands on the
    // goal; the zero test keeps the division from a zero gap.
    part->SetPosition(distance <= data->MoveSpeed || distance <= 0 ? goal : from + gap / distance * data->MoveSpeed);
}

void SetFromAniToSelectSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &SetFromAniToSelectSkillAction::ToSelectedUpdata);
    if (engine::Transform* part = targetPos.get()) part->SetLocalPosition(data->OldPos);
    // Last, since the reset above still needs targetPos.
    Forget();
}

void SetFromAniToSelectSkillAction::Forget() {
    // A pooled action must never move the parts of an earlier caster.
    centerPos = nullptr;
    targetPos = nullptr;
}
