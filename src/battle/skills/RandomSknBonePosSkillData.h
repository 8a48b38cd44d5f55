#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/SkillPlacement.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// Moves a handle of the caster's skeleton to the caster's target, or, without one (or
/// when it is the house), to a random storey or a random spot; at once or at a speed.
class RandomSknBonePosSkillData : public BattleElementFields<RandomSknBonePosSkillData, BattleSkillElementBase>,
                                  public SkillPlacement::RandomHandleMove {
public:
    static constexpr const char* KindName = "RandomSknBonePosSkillData";
    static constexpr const char* NoHandleError = "策划！！！技能骨骼节点路径错误：";
    static constexpr const char* NoFloorError = "策划！！！技能随机楼层没有节点：";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        SkillPlacement::RandomHandleMove::Fields(self, io);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class RandomSknBonePosSkillAction
    : public BattleSkillActionBase<RandomSknBonePosSkillAction, RandomSknBonePosSkillData>,
      public SkillPlacement::RandomHandleGlide {
public:
    void OnMove();

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
