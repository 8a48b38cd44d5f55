#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterContrBase;

/// Flies the bullet straight to the first living selected character, aiming ahead of
/// one that walks; the goal is fixed at the start.
class MoveToSelectByLineElement : public BattleElementFields<MoveToSelectByLineElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "MoveToSelectByLineElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("MoveSpeed", self.MoveSpeed);
        io("YOffset", self.YOffset);
        io("IsAniEndNext", self.IsAniEndNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Units per second, also the bullet speed the aim-ahead assumes.
    float MoveSpeed = 0;
    /// Added to the goal's height (times a random factor for high shots at the house).
    float YOffset = 0.1f;
    /// Pass on at arrival instead of at once.
    bool IsAniEndNext = false;
};

class MoveToSelectByLineSkillAction
    : public BattleSkillActionBase<MoveToSelectByLineSkillAction, MoveToSelectByLineElement> {
public:
    engine::Vector3 targetPos;
    engine::Ref<CharacterContrBase> contrBase;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    engine::Vector3 Goal(CharacterContrBase& target, engine::Vector3 from) const;
    void Move();
};
