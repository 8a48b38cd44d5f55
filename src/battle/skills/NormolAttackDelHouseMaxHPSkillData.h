#pragma once
#include <cstdint>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Strikes the house for a share of its maximum HP: one storey's worth of the storeys it
/// began the battle with, or the fraction `DelRota`.
class NormolAttackDelHouseMaxHPSkillData
    : public BattleElementFields<NormolAttackDelHouseMaxHPSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "NormolAttackDelHouseMaxHPSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsFloorRota", self.IsFloorRota);
        io("DelRota", self.DelRota);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// The strike value on a house of `maxHp` that began with `orgMaxFloor` storeys.
    std::int64_t Value(std::int64_t maxHp, int orgMaxFloor) const;

    bool IsFloorRota = true;
    float DelRota = 0.3f;
};

class NormolAttackDelHouseMaxHPSkillAction
    : public BattleSkillActionBase<NormolAttackDelHouseMaxHPSkillAction, NormolAttackDelHouseMaxHPSkillData> {
protected:
    void RealizationElement() override;
};
