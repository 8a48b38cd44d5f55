/*
 * Keeps one character selected on the bullet while the element runs: the caster's target, or a
 * random player role when that target is null or the house. RealizationElement makes the first
 * pick and hooks the caster's ChangeTarget event, whose handler makes the later ones.
 * characterContrBaseOld carries the last pick between calls so that it can be taken out, and
 * OnStop reaches the hook again through soldierContr.
 */
#include "battle/skills/SelectOfTargetAndPlayerSkillData.h"

#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/PlayerContr.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"
#include "engine/math/Random.h"
#include "framework/Log.h"

namespace {

using Bus = CharacterContrBase::EnemyActionEvent;

}  // namespace

std::shared_ptr<BattleSkillActionInterface> SelectOfTargetAndPlayerSkillData::GetAction() {
    return SelectOfTargetAndPlayerSkillAction::GetAction(this);
}

void SelectOfTargetAndPlayerSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    auto* caster = bullet ? dynamic_cast<CharacterActionControl*>(bullet->FromCharacter.get()) : nullptr;
    characterContrBaseOld = nullptr;
    if (!caster) {
        Log::Error(SelectOfTargetAndPlayerSkillData::NotSoldierError, LogColor::red);
        soldierContr = nullptr;
        RealizationElementEnd();
        return;
    }
    soldierContr = caster;
    UpdateSelected(caster->TargetCharacter());
    const auto handler = Bus::Bind(this, &SelectOfTargetAndPlayerSkillAction::UpdateSelected);
    // Removed first, so starting this action again on the same caster leaves one listener, not
    // two.
    caster->RemoveListening(CharacterEventTP::ChangeTarget, handler);
    caster->AddListening(CharacterEventTP::ChangeTarget, handler);
    RealizationElementEnd();
}

void SelectOfTargetAndPlayerSkillAction::UpdateSelected(CharacterContrBase* target) {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    CharacterContrBase* house = SelectGroups::House();
    if (!target || target == house) {
        // A role in place of the house; with no role left the house itself stays the pick.
        auto* roles = SelectGroups::RoleList();
        if (roles && !roles->empty()) {
            // The upper end is left out: with 2 roles the index is 0 or 1.
            const int at = engine::Random::Range(0, static_cast<int>(roles->size()));
            target = (*roles)[static_cast<std::size_t>(at)].get();
        }
    }
    // The old pick leaves before the new one joins; the other order would drop a character picked
    // twice in a row.
    bullet->RemoveSelect(characterContrBaseOld.get());
    bullet->AddSelect(target);
    characterContrBaseOld = target;
}

void SelectOfTargetAndPlayerSkillAction::UpdateSelected(int, const CharacterContrBase::EventArgs& args) {
    CharacterContrBase* target = SelectGroups::EventCharacter(args, 1);
    // A null target goes on, since it too calls for a role.
    if (target && target == characterContrBaseOld.get()) return;
    UpdateSelected(target);
}

void SelectOfTargetAndPlayerSkillAction::OnStop(bool) {
    if (CharacterActionControl* caster = soldierContr.get())
        caster->RemoveListening(CharacterEventTP::ChangeTarget,
                                Bus::Bind(this, &SelectOfTargetAndPlayerSkillAction::UpdateSelected));
}
