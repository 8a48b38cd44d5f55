#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Outside enemy casts: selects the caster's current target (enemies, soldiers and
/// traps), else an enemy in the caster's reach, searched from a random place in the
/// enemy list.
class SelectRandomOfListElemet : public BattleElementFields<SelectRandomOfListElemet, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectRandomOfListElemet";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class SelectRandomOfListSkillAction
    : public BattleSkillActionBase<SelectRandomOfListSkillAction, SelectRandomOfListElemet> {
public:
    /// The reach along x of this use.
    float CheckDisX = 1;
    /// The character chosen by this use.
    engine::Ref<CharacterContrBase> contrBase;

protected:
    void RealizationElement() override;
    void OnStop(bool) override { contrBase = nullptr; }

private:
    CharacterContrBase* Choose(const CharacterContrBase& caster) const;
};
