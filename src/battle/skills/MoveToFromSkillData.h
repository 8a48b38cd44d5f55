#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Vector3.h"

/// Flies the bullet back to its caster: homing in on it for good (`IsFloor`), or to a
/// point fixed at the start, ahead of a walking caster.
class MoveToFromSkillData : public BattleElementFields<MoveToFromSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "MoveToFromSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("MoveSpeed", self.MoveSpeed);
        io("IsFloor", self.IsFloor);
        io("IsMoveEndNext", self.IsMoveEndNext);
        io("YOffset", self.YOffset);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Units per second.
    float MoveSpeed = 0;
    bool IsFloor = false;
    /// With a fixed point: pass on at arrival instead of at once.
    bool IsMoveEndNext = false;
    /// Added to the fixed point's height.
    float YOffset = 0.5f;
};

class MoveToFromSkillAction : public BattleSkillActionBase<MoveToFromSkillAction, MoveToFromSkillData> {
public:
    engine::Vector3 targetPos;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Follow();
    void MoveToPoint();
};
