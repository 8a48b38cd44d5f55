#pragma once
#include <cstdint>

#include "battle/skills/NormalAttackStrike.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Strikes every selected character for (1 + `AttackPreAdd`) times the caster's attack,
/// less the equipment reduction.
class NormalAttackSelectElemet : public BattleElementFields<NormalAttackSelectElemet, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "NormalAttackSelectElemet";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AttackPreAdd", self.AttackPreAdd);
        io("AttackCount", self.AttackCount);
        io("AttackSpaceTime", self.AttackSpaceTime);
        io("IsAttackEndNext", self.IsAttackEndNext);
        io("IsSelectedDieEnd", self.IsSelectedDieEnd);
    }
    /// Grows the bonus by `UpRota` per level; shows it as a percentage.
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    double AttackPreAdd = 0;
    /// 1 strikes at once; 0 or less strikes until the element stops.
    int AttackCount = 1;
    float AttackSpaceTime = 0.1f;
    /// With repeated strikes, pass on when they are counted out.
    bool IsAttackEndNext = false;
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
