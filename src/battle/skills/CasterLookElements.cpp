/*
 * Changes the caster's animations or skin through the bullet's FromCharacter, then passes on at
 * once. Without a bullet or caster the change is skipped, but the chain still continues. Only the
 * skin element has an OnStop that can undo its change.
 */
#include "battle/skills/CasterLookElements.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"

namespace {

CharacterContrBase* CasterOf(const BattleSkillBulletControl* bullet) {
    return bullet ? bullet->FromCharacter.get() : nullptr;
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> ChangeFromSkinSkillData::GetAction() {
    return ChangeFromSkinSkillAction::GetAction(this);
}

template <CasterAni Which>
void ChangeFromAniSkillAction<Which>::RealizationElement() {
    // The method is picked at compile time, so idle and walk share one body.
    constexpr auto change =
        Which == CasterAni::Idle ? &CharacterContrBase::ChangeIdleAni : &CharacterContrBase::ChangeWalkAni;
    if (CharacterContrBase* caster = CasterOf(this->Bullet()))
        (caster->*change)(this->data->AniName, this->data->IsPlayNow);
    this->RealizationElementEnd();
}
// The header declares both instantiations extern, so they must be defined here, where the
// template's body is visible; otherwise linking fails.
template class ChangeFromAniSkillAction<CasterAni::Idle>;
template class ChangeFromAniSkillAction<CasterAni::Walk>;

void ChangeFromSkinSkillAction::RealizationElement() {
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->ChangeAniSkin(data->SkinName);
    RealizationElementEnd();
}

void ChangeFromSkinSkillAction::OnStop(bool) {
    if (!data->IsEndPlayDefult) return;
    // Restores the caster's default skin, not the one worn before this element ran.
    if (CharacterContrBase* caster = CasterOf(Bullet())) caster->ChangeAniSkin(caster->DefaultSkinName);
}
