/*
 * Checks the blackboard's lookup by name and the charging readout computed from it. The actions
 * are filled by hand, names and values going straight into the parallel vectors, so neither a JSON
 * file nor a started action is needed.
 */
#include "data/battledata/EquipmentAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/battledata/EquipmentReadout.h"

TEST(EquipmentAction, TheBlackboardReadsUnknownNamesAsZeroAndNeverAddsOne) {
    EquipmentAction action;
    action.m_curAttributeNames = {"energyNum", "late", "energyNum"};
    EXPECT_EQ(action.GetAttribute("energyNum"), 0) << "no value before the start";
    action.m_curAttributeValues = {1, 2};  // "late" has a slot, the repeated name reads the first
    action.SetAttribute("energyNum", 5);
    // This name is not listed, so its index is 3, past the two values, and the write is dropped.
    action.SetAttribute("criticalPosibility", 7);
    EXPECT_EQ(action.GetAttribute("energyNum"), 5);
    EXPECT_EQ(action.GetAttribute("criticalPosibility"), 0);
    EXPECT_EQ(action.m_curAttributeNames.size(), 3u);
    EXPECT_EQ(action.m_curAttributeValues, (std::vector<float>{5, 2}));
    action.m_curAttributeValues = {5};
    action.SetAttribute("late", 9);
    EXPECT_EQ(action.GetAttribute("late"), 0) << "a name without a value slot is not written";
}

TEST(EquipmentReadout, ChargingFillsWhileChargesAreBelowTheMaximum) {
    struct Case {
        float energy, max, cur, config;
        float fill;
        const char* text;
        bool canCast;
    };
    // The first case has used 1 of 4 on the timer: 1 - 1/4 = 0.75. The fifth gives 1 - 6/4 = -0.5,
    // clamped to 0. In the last, 0.4 rounds to 0 charges of 0, which already counts as full, so
    // the fill is 0 although the timer alone would give 1.
    const std::vector<Case> cases = {
        {0, 3, 1, 4, 0.75f, "0/3", false},
        {2.4f, 3, 0, 4, 1, "2/3", true},
        {2.5f, 3, 3, 4, 0.25f, "2/3", true},  // halves round to even
        {2.6f, 3, 3, 4, 0, "3/3", true},      // rounds up to the maximum: empty
        {1, 3, 6, 4, 0, "1/3", true},         // a timer past its length never fills below empty
        {0, 3, 0, 0, 0, "0/3", false},        // no length published yet
        {0.4f, 0, 0, 4, 0, "0/0", false},
    };
    for (const Case& c : cases) {
        EquipmentAction action;
        action.m_type = EquipmentAction::CHARGING;
        action.m_curAttributeNames = {"energyNum", "energyMaxNum", "UpdateNSeconsEquipmentS_CurTime",
                                      "UpdateNSeconsEquipmentS_ConfigTime"};
        // The order must follow the names above, since a value belongs to a name only by position.
        action.m_curAttributeValues = {c.energy, c.max, c.cur, c.config};
        EXPECT_FLOAT_EQ(EquipmentReadout::ChargingFill(action), c.fill) << c.energy << " " << c.cur;
        EXPECT_EQ(EquipmentReadout::ChargingText(action), c.text);
        EXPECT_EQ(EquipmentReadout::ChargingCanCast(action), c.canCast) << c.energy;
    }
}
