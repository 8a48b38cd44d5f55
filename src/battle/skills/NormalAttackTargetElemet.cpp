/*
 * Strikes the caster's current target, looked up afresh at each strike, so a repeated strike
 * follows a change of target. `Hurt` checks life and reach before it attacks; `EndOrPass` closes
 * the series, either ending the bullet or handing on to the next element.
 */
#include "battle/skills/NormalAttackTargetElemet.h"

#include <cmath>
#include <limits>

#include "battle/characters/CharacterContrBase.h"
#include "battle/CharacterEventTP.h"
#include "battle/SGameManager.h"

std::shared_ptr<BattleSkillActionInterface> NormalAttackTargetElemet::GetAction() {
    return NormalAttackTargetSkillAction::GetAction(this);
}

std::int64_t NormalAttackTargetElemet::StrikeValue(float attackPreAdd, std::int64_t attack) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Rounds towards negative infinity: 1.5 x 3 gives 4, and -0.5 x 3 gives -2.
    const double v = std::floor(static_cast<double>(attackPreAdd + 1.0f) * static_cast<double>(attack));
    // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(v)) return 0;
    // 2^63 is exact in double; anything at or past it would not fit.
    if (v >= 9223372036854775808.0) return Limits::max();
    if (v <= -9223372036854775808.0) return Limits::min();
    return static_cast<std::int64_t>(v);
}

// Without `IsAttackEndNext` there is nothing to pass here, because the base action passes on at
// realisation.
void NormalAttackTargetSkillAction::EndOrPass(bool end) {
    RemoveUpdate();
    if (end) {
        if (BattleSkillBulletControl* bullet = Bullet()) bullet->SkillActionEnd();
    } else if (data->IsAttackEndNext) {
        PassOnce();
    }
}

void NormalAttackTargetSkillAction::Hurt() {
    BattleSkillBulletControl* bullet = Bullet();
    CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    if (!SGameManager::Instance().GameIsStart || !caster) return;
    std::int64_t v = NormalAttackTargetElemet::StrikeValue(data->AttackPreAdd, caster->Attack());
    // Read once before the broadcast, so one strike keeps to one target even if a listener changes
    // the caster's.
    const engine::Ref<CharacterContrBase> target = caster->TargetCharacter();
    if (bullet->SkillID == caster->NorSkillID()) {
        if (caster->IsListened(CharacterEventTP::NorSkillAttackBegin))
            caster->BroadcastListening(CharacterEventTP::NorSkillAttackBegin, {v, target, bullet->SkillID});
        v = NormalAttackTargetElemet::StrikeValue(data->AttackPreAdd, caster->Attack());
    }
    if (!target) {
        EndOrPass(data->IsTargeDieEnd);
        return;
    }
    // Only the horizontal distance counts, and a target exactly at `MaxAttackRange` is still
    // struck.
    const float reach = std::fabs(bullet->transform()->position().x - CharacterContrBase::CheckPoint(*target).x);
    if (!target->isDead() && reach <= caster->MaxAttackRange) {
        caster->AttackCharacter(v + NormalAttackStrike::HouseRaise(target.get(), data->AttackCount), target.get(),
                                bullet->SkillID, true, false);
        // A target killed by this very strike stops the series but does not end the bullet,
        // whatever `IsTargeDieEnd` says.
        if (!target || target->isDead()) EndOrPass(false);
    } else if (data->IsTargeDieEnd) {
        // Without the flag, a dead or distant target only costs this strike; the next one tries
        // again.
        EndOrPass(true);
    }
}

void NormalAttackTargetSkillAction::OnStop(bool) { StopStrikes(); }
