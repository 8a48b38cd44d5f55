#pragma once
#include "battle/skills/PassiveConCommon.h"

/// Holds while the house's HP (or its share of the maximum, with `isUsePre`) is below
/// `HPMinPre`; `HPMinPre` grows by `Up` per level.
class IfHouseHPLessConElement : public BattleElementFields<IfHouseHPLessConElement, BattleConBaseData> {
public:
    static constexpr const char* KindName = "IfHouseHPLessConElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleConBaseData::Fields(self, io);
        io("isUsePre", self.isUsePre);
        io("HPMinPre", self.HPMinPre);
        io("Up", self.Up);
    }
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleConActionInterface> GetAction() override;

    bool isUsePre = false;
    double HPMinPre = 0;
    float Up = 0;
};

class IfHouseHPLessConAction : public BattleConPollBase<IfHouseHPLessConAction, IfHouseHPLessConElement> {
public:
    bool IsCanLauncher() override;
};
