#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Homes the bullet in on the caster's target, raised by `YOffset`; never ends by itself.
class FloorTargetSkillData : public BattleElementFields<FloorTargetSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "FloorTargetSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("FloorSpeed", self.FloorSpeed);
        io("YOffset", self.YOffset);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Units a second.
    float FloorSpeed = 0;
    float YOffset = 0.5f;
};

class FloorTargetSkillAction : public BattleSkillActionBase<FloorTargetSkillAction, FloorTargetSkillData> {
public:
    void OnFloor();

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
