#pragma once
#include "battle/skills/SelectCampElement.h"
#include "battle/skills/SelectRepeatSkillAction.h"

/// Selects every selectable living character of the chosen camps, wherever it stands.
class SelectedAllCampSkillData : public BattleElementFields<SelectedAllCampSkillData, SelectCampElement> {
public:
    static constexpr const char* KindName = "SelectedAllCampSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        SelectCampElement::Fields(self, io);
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("CheckAllTime", self.CheckAllTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// 1: one pass; 2 or more: that many; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
};

class SelectedAllCampSkillAction
    : public SelectRepeatSkillAction<SelectedAllCampSkillAction, SelectedAllCampSkillData> {
public:
    /// The camps this use examines (`CampTP` bits).
    int TP = 0;

    void BeginChecks();
    void CheckPass() { CheckSlected(); }
    void CheckSlected();
};
