#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Keeps the caster's target selected while it stands within `Rang` of the bullet along
/// x, checked every frame; a target out of reach leaves the selection.
class SelectRangTargetSkillData : public BattleElementFields<SelectRangTargetSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectRangTargetSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Rang", self.Rang);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    float Rang = 2;
};

class SelectRangTargetSkillAction
    : public BattleSkillActionBase<SelectRangTargetSkillAction, SelectRangTargetSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnUpdate();
};
