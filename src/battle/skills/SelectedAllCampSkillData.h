#pragma once
#include "battle/skills/SelectCampElement.h"
#include "battle/skills/SelectRepeatSkillAction.h"
#include "battle/skills/SelectRepeatTiming.h"

/// Selects every selectable living character of the chosen camps, wherever it stands.
class SelectedAllCampSkillData : public BattleElementFields<SelectedAllCampSkillData, SelectCampElement>,
                                 public SelectRepeatTiming {
public:
    static constexpr const char* KindName = "SelectedAllCampSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        SelectCampElement::Fields(self, io);
        TimingFields(self, io);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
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
