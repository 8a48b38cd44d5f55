/*
 * Keeps a bullet's selection in step with its caster's target. The start selects the current
 * target and listens for ChangeTarget on the caster; each change swaps the old target for the new
 * one, and stopping ends the listening. listenedOn links the three steps.
 */
#include "battle/skills/SelectTargetSkillData.h"

#include <cmath>

#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"
#include "framework/Log.h"

namespace {

using Bus = CharacterContrBase::EnemyActionEvent;

}  // namespace

std::shared_ptr<BattleSkillActionInterface> SelectTargetSkillData::GetAction() {
    return SelectTargetSkillAction::GetAction(this);
}

void SelectTargetSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    // Only logs: a caster of another type is still followed, while a missing one skips the block
    // below.
    if (!dynamic_cast<CharacterActionControl*>(caster))
        Log::Error(SelectTargetSkillData::NotSoldierError, LogColor::red);
    if (caster) {
        if (CharacterContrBase* target = caster->TargetCharacter()) bullet->AddSelect(target);
        const auto handler = Bus::Bind(this, &SelectTargetSkillAction::OnChangeTarget);
        // Removing the handler of an earlier start first keeps a repeated start from registering
        // it twice or leaving it on a former caster.
        if (CharacterContrBase* old = listenedOn.get()) old->RemoveListening(CharacterEventTP::ChangeTarget, handler);
        caster->AddListening(CharacterEventTP::ChangeTarget, handler);
        listenedOn = caster;
    }
    RealizationElementEnd();
}

void SelectTargetSkillAction::OnChangeTarget(int, const CharacterContrBase::EventArgs& args) {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = listenedOn.get();
    if (!bullet || !caster) return;
    bullet->RemoveSelect(SelectGroups::EventCharacter(args, 0));
    CharacterContrBase* next = SelectGroups::EventCharacter(args, 1);
    // Reach is measured from the bullet, not the caster, with the limit included: at range 3, a
    // bullet at x = 1 accepts a target at x = 4 but not at 4.5. The target taken at the start
    // skips this test.
    if (next && !next->isDead() &&
        std::fabs(bullet->transform()->position().x - next->transform()->position().x) <= caster->MaxAttackRange)
        bullet->AddSelect(next);
}

void SelectTargetSkillAction::OnStop(bool) {
    if (CharacterContrBase* caster = listenedOn.get())
        caster->RemoveListening(CharacterEventTP::ChangeTarget,
                                Bus::Bind(this, &SelectTargetSkillAction::OnChangeTarget));
    listenedOn = nullptr;
}
