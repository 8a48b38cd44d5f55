#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Keeps the nearest enemy within the caster's reach of the cast selected, frame after
/// frame; for the player's casts only.
class ContinuousSelectionSkillData
    : public BattleElementFields<ContinuousSelectionSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "ContinuousSelectionSkillData";
    static constexpr const char* NotPlayerError = "玩家连续选中敌人  元件只可以用到玩家技能上";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsSelectedEnd", self.IsSelectedEnd);
        io("IsSelectedNext", self.IsSelectedNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Follow nobody after the first pick.
    bool IsSelectedEnd = false;
    /// Pass on only once the first character is picked.
    bool IsSelectedNext = false;
};

class ContinuousSelectionSkillAction
    : public BattleSkillActionBase<ContinuousSelectionSkillAction, ContinuousSelectionSkillData> {
public:
    /// The nearest live, selectable enemy within reach of the cast; null outside the
    /// player's casts (logged) or when none is in reach.
    CharacterContrBase* CheckNear() const;

    engine::Ref<CharacterContrBase> selectedTarget;
    /// Passed on in this realisation.
    bool IsNext = false;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
    void OnRecovery() override;

private:
    void OnUpdata();
    void OnTargetDie(CharacterContrBase* character);
    void Follow(CharacterContrBase* target);
    void Forget();
    float CastX() const;
};
