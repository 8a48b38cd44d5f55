#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

/// Ends its bullet some time after it starts: at the bullet's next frame for 0, never
/// for -1, else after `DestroyTime` seconds (at once when negative).
class DelayTimeDestroyElemet : public BattleElementFields<DelayTimeDestroyElemet, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "DelayTimeDestroyElemet";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("DestroyTime", self.DestroyTime);
    }
    /// Grows by `UpRota` per level when `UpRota` is 0 or more; shows as "0.#".
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    float DestroyTime = 0;
};

class DelayTimeDestroySkillAction
    : public BattleSkillActionBase<DelayTimeDestroySkillAction, DelayTimeDestroyElemet> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnNextFrame();
    void End();
};
