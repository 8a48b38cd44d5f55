/*
 * Places the bullet at a selected character's hit point. RealizationElement tries at once through
 * SetPos, then hooks SetPos to the update when following, or OnSelect to the next addition when
 * nobody was found. It passes on without waiting for a target; Unhook takes both hooks off, on
 * stop and before a new run.
 */
#include "battle/skills/SetPosOfSelectSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"
#include "battle/skills/SkillPlacement.h"

std::shared_ptr<BattleSkillActionInterface> SetPosOfSelectSkillData::GetAction() {
    return SetPosOfSelectSkillAction::GetAction(this);
}

void SetPosOfSelectSkillAction::RealizationElement() {
    Unhook();
    selectedContr = nullptr;
    SetPos();
    if (BattleSkillBulletControl* bullet = Bullet()) {
        if (data->IsFloorSelectChange)
            bullet->UpdateAction.Add(this, &SetPosOfSelectSkillAction::SetPos);
        else if (!selectedContr)
            bullet->AddSelectCallBack.Add(this, &SetPosOfSelectSkillAction::OnSelect);
    }
    RealizationElementEnd();
}

void SetPosOfSelectSkillAction::OnSelect(CharacterContrBase*) { SetPos(); }

void SetPosOfSelectSkillAction::SetPos() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterContrBase* followed = selectedContr.get();
    // Nobody is followed yet, or the followed one left the selection: take the first selected. An
    // empty selection clears selectedContr and the bullet stays put.
    if (!followed || !SelectGroups::IsSelected(*bullet, followed)) {
        selectedContr = SkillPlacement::FirstSelected(*bullet);
        if (CharacterContrBase* first = selectedContr.get()) {
            Place(*first);
            bullet->AddSelectCallBack.Remove(this, &SetPosOfSelectSkillAction::OnSelect);
        }
        return;
    }
    // A followed character that is dead or of the bullet's camp no longer pulls the bullet along.
    if (data->IsFloorSelectChange && !followed->isDead() && followed->CampType != bullet->CampType) Place(*followed);
}

void SetPosOfSelectSkillAction::Place(const CharacterContrBase& character) {
    // SetPos has checked the bullet before calling, so it is used unchecked here.
    BattleSkillBulletControl* bullet = Bullet();
    engine::Transform* hit = character.AttackHitTrans ? character.AttackHitTrans.get() : character.transform();
    engine::Vector3 pos = hit->position();
    if (data->ForbidX) pos.x = bullet->transform()->position().x;
    bullet->transform()->SetPosition(pos);
}

void SetPosOfSelectSkillAction::Unhook() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->AddSelectCallBack.Remove(this, &SetPosOfSelectSkillAction::OnSelect);
        bullet->UpdateAction.Remove(this, &SetPosOfSelectSkillAction::SetPos);
    }
}

void SetPosOfSelectSkillAction::OnStop(bool) { Unhook(); }
