#pragma once
#include "battle/CharacterTP.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Rect.h"

/// Splits the caster into `DivisionNum` pieces, itself included: each piece gets
/// `MaxHPRata` of its maximum HP, the copies appear in `Area` around it.
class DivisionSoldierSkillData : public BattleElementFields<DivisionSoldierSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "DivisionSoldierSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("DivisionNum", self.DivisionNum);
        io("MaxHPRata", self.MaxHPRata);
        io("Area", self.Area);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    int DivisionNum = 2;
    float MaxHPRata = 0.5f;
    /// Relative to the caster, centred on it by half its size.
    engine::Rect Area;
};

class DivisionSoldierSkillAction : public BattleSkillActionBase<DivisionSoldierSkillAction, DivisionSoldierSkillData> {
public:
    engine::Rect rect;
    CharacterTP characterTP = CharacterTP::OtherCall;

protected:
    void RealizationElement() override;
};
