#pragma once
#include <cstdint>

#include "battle/skills/NormalAttackStrike.h"

/// Strikes every selected character for (1 + `AttackPreAdd`) times the caster's attack,
/// less the equipment reduction.
class NormalAttackSelectElemet : public NormalAttackStrikeElement<NormalAttackSelectElemet, double> {
public:
    static constexpr const char* KindName = "NormalAttackSelectElemet";

    template <class Self, class IO>
    static void EndFields(Self& self, IO& io) {
        io("IsSelectedDieEnd", self.IsSelectedDieEnd);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// End the cast when a strike leaves no selected character alive.
    bool IsSelectedDieEnd = false;
};

class NormalAttackSelectSkillAction
    : public NormalAttackStrikeAction<NormalAttackSelectSkillAction, NormalAttackSelectElemet> {
public:
    /// One strike on every selected character.
    void Hurt();

protected:
    void OnStop(bool IsToNext) override;

private:
    std::int64_t Value(const CharacterContrBase& caster) const;
};
