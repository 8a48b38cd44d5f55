/*
 * Pairs the stored settings of a battle-time condition with the action that tests them, which
 * reads Time through its data at each poll.
 */
#pragma once
#include "battle/skills/PassiveConCommon.h"

/// Holds once the battle has run `Time` seconds; `Time` falls by `Up` per level.
class IfBattleStartTimeConElement : public BattleElementFields<IfBattleStartTimeConElement, BattleConBaseData> {
public:
    static constexpr const char* KindName = "IfBattleStartTimeConElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleConBaseData::Fields(self, io);
        io("Time", self.Time);
        io("Up", self.Up);
    }
    // The master must be an element of this same type, as it is cast without a check.
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleConActionInterface> GetAction() override;

    float Time = 0;
    // Applied only when above 0; otherwise Time keeps its value.
    float Up = 0;
};

class IfBattleStartTimeConAction : public BattleConPollBase<IfBattleStartTimeConAction, IfBattleStartTimeConElement> {
public:
    bool IsCanLauncher() override;
};
