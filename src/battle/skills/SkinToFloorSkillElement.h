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

/// Moves the caster to a storey's x and a handle of its skeleton to the storey's height,
/// at once or at a speed.
class SkinToFloorSkillElement : public BattleElementFields<SkinToFloorSkillElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SkinToFloorSkillElement";
    static constexpr const char* BadPathError = "路径错误：";
    static constexpr const char* BadFloorError = "楼层错误：";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BoneName", self.BoneName);
        io("OffestPos", self.OffestPos);
        io("IsMax", self.IsMax);
        io("FloorNum", self.FloorNum);
        io("IsSetTo", self.IsSetTo);
        io("MoveSpeed", self.MoveSpeed);
        io("IsEndNext", self.IsEndNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Path below the caster's skeleton object.
    std::string BoneName;
    /// Taken off the goal.
    engine::Vector3 OffestPos;
    /// The top storey by count; else `FloorNum`.
    bool IsMax = true;
    int FloorNum = 1;
    bool IsSetTo = false;
    /// Units a second in the handle's parent space.
    float MoveSpeed = 10;
    bool IsEndNext = false;
};

class SkinToFloorSkillAction : public BattleSkillActionBase<SkinToFloorSkillAction, SkinToFloorSkillElement> {
public:
    void OnMove();

    int floorNum = 0;
    engine::Ref<engine::Transform> targetPosTrans;
    engine::Vector3 targerPos;
    engine::Vector3 direc;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
