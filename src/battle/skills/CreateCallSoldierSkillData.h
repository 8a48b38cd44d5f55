#pragma once
#include <cstdint>
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/SoldierSummon.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

/// Summons `CreateSum` soldiers in batches of [`CreateOneMin`, `CreateOneMax`], spread
/// over birth cells of `CreateRect` near the caster.
class CreateCallSoldierSkillData : public BattleElementFields<CreateCallSoldierSkillData, BattleSkillElementBase>,
                                   public CallSoldierValues {
public:
    static constexpr const char* KindName = "CreateCallSoldierSkillData";
    /// More birth cells than this is a designer error: the soldiers are born at the corner.
    static constexpr std::int64_t MaxCells = 1 << 16;
    static constexpr const char* TooManyCellsError = "策划数据错误: CreateCallSoldierSkillData 出生格子过多: {0}";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        CallSoldierValues::Fields(self, io);
        io("CreateOneMin", self.CreateOneMin);
        io("CreateOneMax", self.CreateOneMax);
        io("CreateSum", self.CreateSum);
        io("SumUpRota", self.SumUpRota);
        io("CreateRect", self.CreateRect);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void SetDataLevel(const BattleElementData& master) override;

    int CreateOneMin = 0, CreateOneMax = 0;
    /// Soldiers of one use.
    int CreateSum = 0;
    float SumUpRota = 0;
    /// In the parent's local space with `CreateInFrom`, else in world space.
    engine::Rect CreateRect;
};

class CreateCallSoldierSkillAction
    : public BattleSkillActionBase<CreateCallSoldierSkillAction, CreateCallSoldierSkillData> {
public:
    /// Seconds to the next batch.
    float curTime = 0;
    /// Soldiers counted so far, one past the sum when the last batch was cut short.
    int curCreateNum = 0;
    engine::Rect m_sunmmonedRect;
    float m_SoldierBirWidth = 0, m_SoldierBirHeight = 0;
    /// Free cell corners.
    std::vector<engine::Vector3> m_SoldierBirPosList;
    SummonPlan plan;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void LayCells();
    void CreateUpdate();
    void CreateBatch(int n);
    engine::Vector3 NextBirthPos();
    /// Stops and continues, once per use.
    void Finish();
    void Detach();
    bool finished = false;
};
