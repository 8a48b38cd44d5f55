#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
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
class RandomSknBonePosSkillData : public BattleElementFields<RandomSknBonePosSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "RandomSknBonePosSkillData";
    static constexpr const char* NoHandleError = "策划！！！技能骨骼节点路径错误：";
    static constexpr const char* NoFloorError = "策划！！！技能随机楼层没有节点：";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BoneName", self.BoneName);
        io("UseFloor", self.UseFloor);
        io("MinFloor", self.MinFloor);
        io("MaxFloor", self.MaxFloor);
        io("OffPos", self.OffPos);
        io("MinPos", self.MinPos);
        io("MaxPos", self.MaxPos);
        io("IsSetTo", self.IsSetTo);
        io("MoveSpeed", self.MoveSpeed);
        io("IsEndNext", self.IsEndNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    std::string BoneName;
    bool UseFloor = false;
    int MinFloor = 1;
    /// 0: the house's storey count.
    int MaxFloor = 0;
    engine::Vector3 OffPos;
    engine::Vector2 MinPos, MaxPos;
    bool IsSetTo = false;
    /// Units a second in the handle's parent space.
    float MoveSpeed = 10;
    bool IsEndNext = false;
};

class RandomSknBonePosSkillAction
    : public BattleSkillActionBase<RandomSknBonePosSkillAction, RandomSknBonePosSkillData> {
public:
    void OnMove();

    engine::Ref<engine::Transform> targetPosTrans;
    engine::Vector3 targerPos;
    engine::Vector3 direc;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
