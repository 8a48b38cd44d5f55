#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Vector3.h"

/// Flies the bullet straight along `Velocity` (its length the speed) for `MoveDis`.
class MoveToDisElement : public BattleElementFields<MoveToDisElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "MoveToDisElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Velocity", self.Velocity);
        io("MoveDis", self.MoveDis);
        io("IsAniEndNext", self.IsAniEndNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    engine::Vector3 Velocity;
    float MoveDis = 2;
    /// Pass on at arrival instead of at once.
    bool IsAniEndNext = false;
};

class MoveToDisSkillAction : public BattleSkillActionBase<MoveToDisSkillAction, MoveToDisElement> {
public:
    engine::Vector3 orPos;
    float curMoveDis = 0;
    float speed = 0;
    /// Where the flight ends; kept, not read.
    engine::Vector3 targetPos;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Move();
};
