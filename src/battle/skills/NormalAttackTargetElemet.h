#pragma once
#include <cstdint>

#include "battle/skills/NormalAttackStrike.h"

/// Strikes the caster's current target, when it is alive and within reach, for
/// (1 + `AttackPreAdd`) times the caster's attack, rounded down.
class NormalAttackTargetElemet : public NormalAttackStrikeElement<NormalAttackTargetElemet, float> {
public:
    static constexpr const char* KindName = "NormalAttackTargetElemet";

    template <class Self, class IO>
    static void EndFields(Self& self, IO& io) {
        io("IsTargeDieEnd", self.IsTargeDieEnd);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// The strike value of `attack`: the sum in single precision times the attack,
    /// saturated to the 64-bit range and rounded down, so a huge attack never wraps.
    static std::int64_t StrikeValue(float attackPreAdd, std::int64_t attack);

    /// End the bullet when the target is missing, dead or out of reach at a strike.
    bool IsTargeDieEnd = false;
};

class NormalAttackTargetSkillAction
    : public NormalAttackStrikeAction<NormalAttackTargetSkillAction, NormalAttackTargetElemet> {
public:
    /// One strike on the caster's target.
    void Hurt();

protected:
    void OnStop(bool IsToNext) override;

private:
    void EndOrPass(bool end);
};
