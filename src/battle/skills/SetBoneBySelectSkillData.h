#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterContrBase;
namespace engine {
class Transform;
}

/// Makes a part of the caster's figure (a child of its skeleton object) jump or glide to
/// a selected character, once or following it every frame.
class SetBoneBySelectSkillData : public BattleElementFields<SetBoneBySelectSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetBoneBySelectSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsForbidX", self.IsForbidX);
        io("IsForbidY", self.IsForbidY);
        io("BoneName", self.BoneName);
        io("IsFloorSelectChange", self.IsFloorSelectChange);
        io("IsSetTo", self.IsSetTo);
        io("MoveSpeed", self.MoveSpeed);
        io("IsEndNext", self.IsEndNext);
        io("OffsetPos", self.OffsetPos);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Keep the part's own world x (y).
    bool IsForbidX = true;
    bool IsForbidY = false;
    /// Path below the caster's skeleton object.
    std::string BoneName;
    bool IsFloorSelectChange = false;
    /// Jump instead of gliding.
    bool IsSetTo = false;
    /// Local units per second.
    float MoveSpeed = 10;
    /// Pass on when the glide arrives.
    bool IsEndNext = false;
    /// Added to the goal in the part's parent space.
    engine::Vector3 OffsetPos;
};

class SetBoneBySelectSkillAction : public BattleSkillActionBase<SetBoneBySelectSkillAction, SetBoneBySelectSkillData> {
public:
    void SetPos();
    void OnSelect(CharacterContrBase* character);
    void OnMove();

    engine::Ref<CharacterContrBase> selectedContr;
    engine::Ref<engine::Transform> targetPosTrans;
    engine::Vector3 targerPos;
    engine::Vector3 direc;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void ComputeGoal(const CharacterContrBase& character);
    /// The jump or the start of the glide, once a goal of this use is known.
    void StartMove();

    /// A goal was computed in this use; a pooled action's old goal never counts.
    bool hasGoal = false;
    /// The jump or glide is still to start, waiting for the first goal.
    bool moveWaiting = false;
};
