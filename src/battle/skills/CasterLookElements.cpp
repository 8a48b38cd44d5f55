#include "battle/skills/CasterLookElements.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

namespace {

CharacterContrBase* CasterOf(const BattleSkillBulletControl* bullet) {
    return bullet ? bullet->FromCharacter.get() : nullptr;
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> ChangeFromIdleAniElement::GetAction() {
    return ChangeFromIdleAniSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> ChangeFromWalkAniElement::GetAction() {
    return ChangeFromWalkAniSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> ChangeFromSkinSkillData::GetAction() {
    return ChangeFromSkinSkillAction::GetAction(this);
}

void ChangeFromIdleAniSkillAction::RealizationElement() {
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->ChangeIdleAni(data->AniName, data->IsPlayNow);
    RealizationElementEnd();
}

void ChangeFromWalkAniSkillAction::RealizationElement() {
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->ChangeWalkAni(data->AniName, data->IsPlayNow);
    RealizationElementEnd();
}

void ChangeFromSkinSkillAction::RealizationElement() {
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->ChangeAniSkin(data->SkinName);
    RealizationElementEnd();
}

void ChangeFromSkinSkillAction::OnStop(bool) {
    if (!data->IsEndPlayDefult) return;
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->ChangeAniSkin(caster->DefaultSkinName);
}
