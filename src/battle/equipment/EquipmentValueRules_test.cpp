/*
 * Checks the numbers the stat, add and set rules give on one small fixed blackboard, with no
 * battle running. The rules are filled in by hand and their Value, NewValue or Bound called
 * directly; one case goes through Read instead. Table rows vary the way, the names and the bounds
 * around a fixed ratio, so a failing row points to one choice inside a rule.
 */
#include "battle/equipment/EquipmentValueRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "data/battledata/EquipmentAction.h"

namespace {

/// A started blackboard: a = 2, b = 3, lo = -1, hi = 4.
EquipmentAction Board() {
    EquipmentAction action;
    action.m_curAttributeNames = {"a", "b", "lo", "hi"};
    action.m_curAttributeValues = {2, 3, -1, 4};
    return action;
}

}  // namespace

TEST(EquipmentStatRule, WaysTakeTheBlackboardByOneOrTwoNamesAndClampToTheBounds) {
    const EquipmentAction board = Board();
    struct Case {
        int way;
        const char* name;
        const char* other;
        float max;
        float expected;
    };
    // With a ratio of 0.5, way 3 on a gives 0.5 x 2 = 1, and way 4 on a and b gives 2 x 3 = 6, cut
    // to 5 by a maximum of 5. Ways 2 and 3 with a second name, and way 4 without one, fall back to
    // the ratio; an unknown name counts as 0.
    const std::vector<Case> cases = {
        {1, "", "", 10, 0.5f},   {1, "a", "", 10, 0.5f},  {2, "a", "", 10, 2},    {3, "a", "", 10, 1},
        {4, "a", "", 10, 0.5f},  {4, "a", "b", 10, 6},    {2, "a", "b", 10, 0.5f}, {3, "a", "b", 10, 0.5f},
        {4, "a", "b", 5, 5},     {2, "nope", "", 10, 0},  {4, "a", "b", 0, 0},  // an omitted max caps at 0
    };
    for (const Case& c : cases) {
        EquipmentStatRule rule;
        rule.m_ratio = 0.5f;
        rule.m_max = c.max;
        rule.m_calcuWay = c.way;
        rule.m_attributeName = c.name;
        rule.m_attributeOtherName = c.other;
        EXPECT_FLOAT_EQ(rule.Value(board), c.expected) << c.way << " " << c.name << " " << c.other << " " << c.max;
    }
    // The way stays at its default of 1, so the value is the ratio, -3, which the minimum lifts to
    // -1.
    EquipmentStatRule floor;
    floor.m_ratio = -3;
    floor.m_min = -1;
    floor.m_max = 1;
    EXPECT_FLOAT_EQ(floor.Value(board), -1);

    EquipmentStatRule read;
    read.Read({{"m_ratio", 0.25}, {"m_max", 9}, {"m_attributeName", "a"}, {"m_calcuWay", 3}}, "test");
    EXPECT_FLOAT_EQ(read.Value(board), 0.5f);
}

TEST(EquipmentBlackboardRules, BoundsAreOpenNumbersOrAttributesAndTheWaysDifferFromTheStatRule) {
    const EquipmentAction board = Board();
    const float inf = std::numeric_limits<float>::infinity();
    struct Bound {
        const char* text;
        bool isMax;
        float expected;
    };
    // Equality is exact here because EXPECT_FLOAT_EQ would take infinity and the largest finite
    // float as equal.
    for (const Bound& b : std::vector<Bound>{
             {"", false, -inf}, {"", true, inf}, {"2.5", true, 2.5f}, {"-1", false, -1}, {"hi", true, 4}, {"nope", true, 0}})
        EXPECT_EQ(EquipmentBlackboardBounds::Bound(board, b.text, b.isMax), b.expected) << b.text;

    struct AddCase {
        int way;
        const char* other;
        const char* max;
        float expected;  // a (2) plus the increment
    };
    // With a ratio of 1, way 3 gives 2 + (1 + 3) = 6, which the bound hi cuts to 4: the limit
    // applies to the new value, not to the increment. Way 4 has no meaning of its own and acts as
    // way 1.
    for (const AddCase& c : std::vector<AddCase>{
             {1, "", "", 3}, {3, "b", "", 6}, {2, "b", "", 5}, {4, "b", "", 3}, {3, "b", "hi", 4}, {1, "", "2.5", 2.5f}}) {
        EquipmentAddRule rule;
        rule.m_ratio = 1;
        rule.m_attributeName = "a";
        rule.m_attributeNameOther = c.other;
        rule.m_calcuWay = c.way;
        rule.m_max = c.max;
        EXPECT_FLOAT_EQ(rule.NewValue(board), c.expected) << c.way << " " << c.other << " " << c.max;
    }

    struct SetCase {
        int way;
        const char* other1;
        const char* other2;
        const char* min;
        float expected;
    };
    // Way 1 ignores both names. In the last row the minimum names lo, whose -1 lifts the ratio's
    // -5.
    for (const SetCase& c : std::vector<SetCase>{{1, "a", "b", "", -5},
                                                 {2, "a", "", "", 2},
                                                 {3, "a", "b", "", 6},
                                                 {3, "a", "", "", -5},  // no second name keeps the ratio
                                                 {1, "", "", "lo", -1}}) {
        EquipmentSetRule rule;
        rule.m_ratio = -5;
        rule.m_attributeName = "a";
        rule.m_otherAttributeName1 = c.other1;
        rule.m_otherAttributeName2 = c.other2;
        rule.m_calcuWay = c.way;
        rule.m_min = c.min;
        EXPECT_FLOAT_EQ(rule.NewValue(board), c.expected) << c.way << " " << c.other1 << " " << c.other2;
    }
}
