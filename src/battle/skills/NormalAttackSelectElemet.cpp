/*
 * Carries out one strike on each character the bullet has selected, and can end the whole cast
 * when none of them survives. The base action decides when `Hurt` runs; `Hurt` takes its amount
 * from `Value`, adds the house extra per target and deals it through the caster.
 */
#include "battle/skills/NormalAttackSelectElemet.h"

#include <cmath>

#include "battle/characters/CharacterContrBase.h"
#include "battle/CharacterEventTP.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"

std::shared_ptr<BattleSkillActionInterface> NormalAttackSelectElemet::GetAction() {
    return NormalAttackSelectSkillAction::GetAction(this);
}

// Ties round to even in the default rounding mode: a bonus of 0.5 on attack 3 with no reduction
// gives 4.5, hence 4.
std::int64_t NormalAttackSelectSkillAction::Value(const CharacterContrBase& caster) const {
    const double v = (data->AttackPreAdd + 1) * static_cast<double>(caster.Attack()) *
                     (1 - static_cast<double>(data->equipValue));
    return static_cast<std::int64_t>(std::nearbyint(v));
}

void NormalAttackSelectSkillAction::Hurt() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    if (!caster) return;
    std::int64_t v = Value(*caster);
    bool someoneAlive = false;
    const auto& list = bullet->GetSelectCharacter();
    // A death inside a strike may shorten the list: its length is read at each step.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Held as a `Ref`, since the attack may destroy the character and the check after it must
        // then read null.
        const engine::Ref<CharacterContrBase> struck = list[i];
        CharacterContrBase* c = struck.get();
        if (!c) continue;
        if (bullet->SkillID == caster->NorSkillID()) {
            if (caster->IsListened(CharacterEventTP::NorSkillAttackBegin))
                caster->BroadcastListening(CharacterEventTP::NorSkillAttackBegin, {v, struck, bullet->SkillID});
            // Listeners may have changed the attack or the reduction, so the value is worked out
            // again.
            v = Value(*caster);
        }
        const std::int64_t hit = v + NormalAttackStrike::HouseRaise(c, data->AttackCount);
        caster->AttackCharacter(hit, c, bullet->SkillID, true, false);
        if (struck && !struck->isDead()) someoneAlive = true;
    }
    // An empty selection also leaves `someoneAlive` false and ends the cast.
    if (data->IsSelectedDieEnd && !someoneAlive) {
        RemoveUpdate();
        BattleSkillLauncherControl* launcher = bullet->SkillLauncher.get();
        if (BattleSkillControl* cast = launcher ? launcher->SkillControl.get() : nullptr) cast->RecoveryDestroy();
    }
}

void NormalAttackSelectSkillAction::OnStop(bool) {
    StopStrikes();
    // The reduction is kept on the data, not on the action, so stopping has to clear it.
    data->equipValue = 0;
}
