#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/SoldierSummon.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

/// Summons, in each of `CreateCount` waves, one soldier beside every enemy standing in
/// `CreateRect` (world space).
class CreateCallSoldierBySelectEnemySkillData
    : public BattleElementFields<CreateCallSoldierBySelectEnemySkillData, BattleSkillElementBase>,
      public CallSoldierValues {
public:
    static constexpr const char* KindName = "CreateCallSoldierBySelectEnemySkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        CallSoldierValues::Fields(self, io);
        io("CreateRect", self.CreateRect);
        io("RandomRange", self.RandomRange);
        io("CreateCount", self.CreateCount);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void SetDataLevel(const BattleElementData& master) override;

    engine::Rect CreateRect;
    /// Largest random offset from the anchor on x and on y.
    engine::Vector2 RandomRange;
    /// Waves of one use; compared with the waves made each frame.
    float CreateCount = -1;
};

class CreateCallSoldierBySelectEnemySkillAction
    : public BattleSkillActionBase<CreateCallSoldierBySelectEnemySkillAction, CreateCallSoldierBySelectEnemySkillData> {
public:
    float curTime = 0;
    /// Waves made.
    float curCount = 0;
    SummonPlan plan;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void CreateWave();
    void CreateUpdate();
    void Detach();
};
