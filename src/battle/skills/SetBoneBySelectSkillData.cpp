/*
 * Moves one child of the caster's skeleton to the first selected character. RealizationElement
 * clears the last run's state, looks up the part, asks SetPos for a goal and lets StartMove jump
 * or hook OnMove into the bullet's update. With nobody selected yet, moveWaiting stays set and the
 * SetPos call that finds the first character starts the move. Goals are kept in the part's parent
 * space, the space its local position is written in.
 */
#include "battle/skills/SetBoneBySelectSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillPlacement.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> SetBoneBySelectSkillData::GetAction() {
    return SetBoneBySelectSkillAction::GetAction(this);
}

void SetBoneBySelectSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    selectedContr = nullptr;
    hasGoal = false;
    moveWaiting = false;
    direc = {};
    targetPosTrans = SkillPlacement::SkeletonChild(bullet ? bullet->FromCharacter.get() : nullptr, data->BoneName);
    if (!bullet) return;
    // OnStop leaves OnMove hooked, so a new run drops it before StartMove can add it again.
    bullet->UpdateAction.Remove(this, &SetBoneBySelectSkillAction::OnMove);
    SetPos();
    if (data->IsFloorSelectChange) {
        bullet->UpdateAction.Add(this, &SetBoneBySelectSkillAction::SetPos);
        StartMove();
        RealizationElementEnd();
        return;
    }
    if (!selectedContr) bullet->AddSelectCallBack.Add(this, &SetBoneBySelectSkillAction::OnSelect);
    StartMove();
    // A glide with IsEndNext passes on in OnMove on arrival, so it is the one case left out here.
    if (data->IsSetTo || !data->IsEndNext) RealizationElementEnd();
}

void SetBoneBySelectSkillAction::StartMove() {
    engine::Transform* part = targetPosTrans.get();
    if (!hasGoal || !part) {
        // Until a character is selected there is nowhere to go.
        moveWaiting = true;
        return;
    }
    moveWaiting = false;
    if (data->IsSetTo) {
        part->SetLocalPosition(targerPos);
        return;
    }
    direc = (targerPos - part->localPosition()).normalized();
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->UpdateAction.Add(this, &SetBoneBySelectSkillAction::OnMove);
}

void SetBoneBySelectSkillAction::OnSelect(CharacterContrBase*) { SetPos(); }

void SetBoneBySelectSkillAction::SetPos() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    if (CharacterContrBase* followed = selectedContr.get()) {
        // While the followed character is dead or of the bullet's own camp, the last goal stands.
        if (data->IsFloorSelectChange && !followed->isDead() && followed->CampType != bullet->CampType)
            ComputeGoal(*followed);
        return;
    }
    selectedContr = SkillPlacement::FirstSelected(*bullet);
    if (CharacterContrBase* first = selectedContr.get()) {
        ComputeGoal(*first);
        bullet->AddSelectCallBack.Remove(this, &SetBoneBySelectSkillAction::OnSelect);
        // RealizationElement calls SetPos with moveWaiting false and starts the move itself, so
        // the move is not begun twice.
        if (moveWaiting) StartMove();
    }
}

void SetBoneBySelectSkillAction::ComputeGoal(const CharacterContrBase& character) {
    engine::Transform* part = targetPosTrans.get();
    if (!part) return;
    const engine::Vector3 own = part->position();
    const engine::Vector3 at = character.transform()->position();
    // With IsForbidX set, a part at (2, 0, 0) and a character at (5, 1, 3) give (2, 1, 3); z is
    // taken from the character either way.
    const engine::Vector3 world{data->IsForbidX ? own.x : at.x, data->IsForbidY ? own.y : at.y, at.z};
    targerPos = SkillPlacement::ToParentSpace(*part, world) + data->OffsetPos;
    hasGoal = true;
}

void SetBoneBySelectSkillAction::OnMove() {
    engine::Transform* part = targetPosTrans.get();
    BattleSkillBulletControl* bullet = Bullet();
    if (!part || !bullet) return;
    if (!SkillPlacement::GlideStep(*part, targerPos, direc, data->MoveSpeed, engine::Time::deltaTime())) return;
    bullet->UpdateAction.Remove(this, &SetBoneBySelectSkillAction::OnMove);
    if (!data->IsFloorSelectChange && data->IsEndNext) RealizationElementEnd();
}

void SetBoneBySelectSkillAction::OnStop(bool) {
    moveWaiting = false;
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->AddSelectCallBack.Remove(this, &SetBoneBySelectSkillAction::OnSelect);
        bullet->UpdateAction.Remove(this, &SetBoneBySelectSkillAction::SetPos);
    }
}
