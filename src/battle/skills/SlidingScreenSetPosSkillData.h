#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Vector3.h"

/// Waits for one swipe of the player, then puts the bullet at its end, its up axis along
/// the swipe.
class SlidingScreenSetPosSkillData : public BattleElementFields<SlidingScreenSetPosSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SlidingScreenSetPosSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsShowUI", self.IsShowUI);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Show the touch marker during the swipe.
    bool IsShowUI = false;
};

class SlidingScreenSetPosSkillAction
    : public BattleSkillActionBase<SlidingScreenSetPosSkillAction, SlidingScreenSetPosSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnSlideEnd(int run, engine::Vector3 start, engine::Vector3 end);
    /// Counts the swipes asked for, so that the end of an abandoned one is ignored.
    int run_ = 0;
    /// The touch manager's ticket of the swipe asked for; 0 when none is waiting.
    int slideTicket_ = 0;
};
