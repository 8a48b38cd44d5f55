#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// Keeps a part of the caster's figure on a circle round a centre part, on the side of
/// the first selected enemy, moving at most `MoveSpeed` a frame; back at rest on stop.
class SetFromAniToSelectSkillData : public BattleElementFields<SetFromAniToSelectSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetFromAniToSelectSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("CenterName", self.CenterName);
        io("TargetName", self.TargetName);
        io("MoveSpeed", self.MoveSpeed);
        io("OldPos", self.OldPos);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Paths below the caster's skeleton object.
    std::string CenterName;
    std::string TargetName;
    /// World units a frame.
    float MoveSpeed = 0.3f;
    /// The moving part's local position at rest.
    engine::Vector3 OldPos;
};

class SetFromAniToSelectSkillAction
    : public BattleSkillActionBase<SetFromAniToSelectSkillAction, SetFromAniToSelectSkillData> {
public:
    void ToSelectedUpdata();

    float raduis = 0;
    engine::Ref<engine::Transform> centerPos;
    engine::Ref<engine::Transform> targetPos;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
    void OnRecovery() override { Forget(); }

private:
    void Forget();
};
