/*
 * Hooks a check onto the bullet's updates and passes on at once, without a check of its own in
 * RealizationElement. OnUpdate reads the caster's present target afresh, while OnStop takes off
 * the hook and leaves the selection as it stands.
 */
#include "battle/skills/SelectRangTargetSkillData.h"

#include <cmath>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"

std::shared_ptr<BattleSkillActionInterface> SelectRangTargetSkillData::GetAction() {
    return SelectRangTargetSkillAction::GetAction(this);
}

void SelectRangTargetSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->UpdateAction.Remove(this, &SelectRangTargetSkillAction::OnUpdate);
        bullet->UpdateAction.Add(this, &SelectRangTargetSkillAction::OnUpdate);
    }
    RealizationElementEnd();
}

void SelectRangTargetSkillAction::OnUpdate() {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    CharacterContrBase* target = caster ? caster->TargetCharacter() : nullptr;
    // With no target nothing changes: a character selected earlier stays selected.
    if (!target) return;
    // Height is ignored; with Rang 2, a gap of exactly 2 is still in reach.
    const float dx = std::fabs(SelectGroups::HitPoint(*target).x - bullet->transform()->position().x);
    if (target->IsCanSelected() && dx <= data->Rang)
        bullet->AddSelect(target);
    else
        bullet->RemoveSelect(target);
}

void SelectRangTargetSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &SelectRangTargetSkillAction::OnUpdate);
}
