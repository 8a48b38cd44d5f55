#pragma once
#include <string>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "battle/skills/SkillPlacement.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class RandomSknBonePosCharacterAction;
/// Moves a bone node of the character's skeleton to its target, or, without one (or
/// when it is the house), to a random storey or a random spot; at once or at a speed.
/// A stop leaves a move under way running to its end.
struct RandomSknBonePosCharacterData
    : CharacterElementData<RandomSknBonePosCharacterData, RandomSknBonePosCharacterAction>,
      SkillPlacement::RandomHandleMove {
    static constexpr const char* KindName = "RandomSknBonePosCharacterData";
    static constexpr const char* NoBoneError = "策划！！！敌人骨骼节点路径错误：";
    static constexpr const char* NoFloorError = "策划！！！敌人随机楼层没有节点：";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        SkillPlacement::RandomHandleMove::Fields(self, io);
    }
};
class RandomSknBonePosCharacterAction
    : public BehaviourElementAction<RandomSknBonePosCharacterAction, RandomSknBonePosCharacterData>,
      public SkillPlacement::RandomHandleGlide {
protected:
    void RealizationElement() override;
    /// A recycled action must not move the bone of its old character any more.
    void OnRecovery() override;

private:
    void Move();
    void Detach();

    FrameHandler move_;
    engine::Ref<CharacterActionControl> movingOn_;
};
