#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Vector3.h"

/// Turns the bullet's local rotation to, or by, `RotateAngle` over `AniTime`.
class RotateElement : public BattleElementFields<RotateElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "RotateElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("RotateAngle", self.RotateAngle);
        io("AniTime", self.AniTime);
        io("Mode", self.Mode);
        io("IsAinEndNext", self.IsAinEndNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Local Euler angles, degrees.
    engine::Vector3 RotateAngle;
    float AniTime = 0;
    /// 0 the shortest way, 1 the full angles beyond a turn, 2 added about the parent's
    /// axes, 3 added about the bullet's own; others are a designer's error and take 1.
    int Mode = 1;
    /// Pass on when the turn completes instead of at once.
    bool IsAinEndNext = false;
};

class RotateSkillAction : public BattleSkillActionBase<RotateSkillAction, RotateElement> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnTurned(int run);
    /// Counts the turns started, so that a stale completion is ignored.
    int run_ = 0;
};
