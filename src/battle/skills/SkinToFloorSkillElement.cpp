/*
 * Brings the caster and one handle of its skeleton to a storey. RealizationElement picks the
 * storey, shifts the caster at once and works out the handle's local goal. The handle then either
 * jumps there or glides, with OnMove subscribed to the bullet's UpdateAction until it lands or
 * OnStop removes it. IsEndNext decides whether the chain goes on at the start of the glide or at
 * its end.
 */
#include "battle/skills/SkinToFloorSkillElement.h"

#include <string>

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillPlacement.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Log.h"

std::shared_ptr<BattleSkillActionInterface> SkinToFloorSkillElement::GetAction() {
    return SkinToFloorSkillAction::GetAction(this);
}

void SkinToFloorSkillAction::RealizationElement() {
    BattleHouseManager& house = BattleHouseManager::Instance();
    floorNum = data->IsMax ? house.MaxFloor() : data->FloorNum;
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    targetPosTrans = SkillPlacement::SkeletonChild(caster, data->BoneName);
    engine::Transform* handle = targetPosTrans.get();
    if (!handle) Log::Error(std::string(SkinToFloorSkillElement::BadPathError) + data->BoneName, LogColor::red);
    engine::Transform* anchor = house.GetFloorTrans(floorNum);
    if (!anchor) Log::Error(std::string(SkinToFloorSkillElement::BadFloorError) + std::to_string(floorNum), LogColor::red);
    if (!handle || !anchor || !caster) {
        // Nothing to move or nowhere to go: the chain goes on untouched.
        RealizationElementEnd();
        return;
    }
    // The caster takes only the anchor's x. It moves before the goal is computed, so that the
    // conversion into the parent's space sees the caster's new place.
    const engine::Vector3 at = anchor->position();
    engine::Vector3 casterPos = caster->transform()->position();
    casterPos.x = at.x;
    caster->transform()->SetPosition(casterPos);

    const engine::Vector3 local = handle->localPosition();
    // The offset is subtracted: with a local x of 2, a storey height of 3 in parent space and an
    // offset of (0.5, 1, 0), the goal is (1.5, 2, 0). The anchor's depth is not used.
    targerPos = {local.x - data->OffestPos.x, SkillPlacement::ToParentSpace(*handle, at).y - data->OffestPos.y,
                 0 - data->OffestPos.z};
    if (data->IsSetTo) {
        handle->SetLocalPosition(targerPos);
        RealizationElementEnd();
        return;
    }
    direc = (targerPos - local).normalized();
    // Removing first keeps a single subscription if the element runs again; two would move the
    // handle twice a frame.
    bullet->UpdateAction.Remove(this, &SkinToFloorSkillAction::OnMove);
    bullet->UpdateAction.Add(this, &SkinToFloorSkillAction::OnMove);
    if (!data->IsEndNext) RealizationElementEnd();
}

void SkinToFloorSkillAction::OnMove() {
    engine::Transform* handle = targetPosTrans.get();
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    if (!handle) {
        bullet->UpdateAction.Remove(this, &SkinToFloorSkillAction::OnMove);
        return;
    }
    if (!SkillPlacement::GlideStep(*handle, targerPos, direc, data->MoveSpeed, engine::Time::deltaTime())) return;
    bullet->UpdateAction.Remove(this, &SkinToFloorSkillAction::OnMove);
    // Without IsEndNext the chain already went on when the glide began, so it must not be passed
    // on a second time here.
    if (data->IsEndNext) RealizationElementEnd();
}

void SkinToFloorSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->UpdateAction.Remove(this, &SkinToFloorSkillAction::OnMove);
}
