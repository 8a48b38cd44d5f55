#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Player casts only: spreads the bullets of one launcher over different enemies. Picks
/// the nearest enemy in reach that no bullet of the launcher holds, else the one the
/// fewest hold. Tries in the caster's frames; with `IsNextStepAfterSelected` it tries
/// every frame until it picks, and passes on only then.
class SelectEnemyAmongBulletsSkillData
    : public BattleElementFields<SelectEnemyAmongBulletsSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectEnemyAmongBulletsSkillData";
    static constexpr const char* NotPlayerError = "玩家基于所有其他子弹已选取敌人选取敌人  元件只可以用到玩家技能上";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsUseAttackRaduis", self.IsUseAttackRaduis);
        io("Raduis", self.Raduis);
        io("IsNextStepAfterSelected", self.IsNextStepAfterSelected);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    bool IsUseAttackRaduis = false;
    float Raduis = 0;
    bool IsNextStepAfterSelected = false;
};

class SelectEnemyAmongBulletsSkillAction
    : public BattleSkillActionBase<SelectEnemyAmongBulletsSkillAction, SelectEnemyAmongBulletsSkillData> {
public:
    /// The reach of this use.
    float Raduis = 0;
    /// The last try picked.
    bool isSelected = false;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Update();
    bool Selected();
    void Unhook();

    /// The caster whose frames run the tries.
    engine::Ref<CharacterContrBase> hookedOn;
};
