#pragma once
#include "battle/skills/PassiveConCommon.h"

/// Holds while some living enemy stands at x <= `XMin`; `XMin` grows by `Up` per level.
class IfHaveEnemyInRangeConElement : public BattleElementFields<IfHaveEnemyInRangeConElement, BattleConBaseData> {
public:
    static constexpr const char* KindName = "IfHaveEnemyInRangeConElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleConBaseData::Fields(self, io);
        io("XMin", self.XMin);
        io("Up", self.Up);
    }
    /// The text is the distance from the house, which stands 4 to the left of 0.
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleConActionInterface> GetAction() override;

    float XMin = 0;
    float Up = 0;
};

class IfHaveEnemyInRangeConAction
    : public BattleConPollBase<IfHaveEnemyInRangeConAction, IfHaveEnemyInRangeConElement> {
public:
    bool IsCanLauncher() override;
};
