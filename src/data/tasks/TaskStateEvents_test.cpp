/*
 * Checks the events Build derives from a snapshot, mainly with a table of condition rows run
 * against one fixed player. Two further tests use nearly empty snapshots: one probes the smallest
 * sum that counts across all modes, the other runs a sample achievement row through both Build and
 * its own condition check. Events are compared as nested vectors, so their order and every element
 * matter.
 */
#include "data/tasks/TaskStateEvents.h"

#include <gtest/gtest.h>

#include "config/AchievementTaskConfig.h"
#include "data/tasks/TaskGameStateTest.h"
#include "engine/testing/EngineTest.h"

namespace {

class TaskStateEventsTest : public engine::testing::EngineTest {};

using Consumer = TaskStateEvents::Consumer;
using Events = std::vector<std::vector<int>>;

// The values sit on the edges the rules test: role 1001 and building 12000 are at level 1, which
// gives no event without a threshold, and stage 106 makes 105 the last one passed.
TaskGameState Player() {
    TaskGameState s;
    s.mainClears = 5;
    s.curStage = 106;
    s.curChapter = 3;
    s.minerStage = 4;
    s.firstUncompletedDebuff = 3;
    s.completedExpedition = {12, 11};
    s.houseLevel = 7;
    s.buildingLevels = {{11000, 3}, {12000, 1}};
    s.roles = {RoleOf(1001, 1, 1), RoleOf(1002, 2, 4), RoleOf(1003, 3, 10)};
    s.roles[1].hasEvolution = true;
    s.roles[1].evolutionLevel = 3;
    // Higher than role 1002's level 3, so a threshold of 3 yields role 1002 alone only if the
    // evolution-row test works, not just the level comparison.
    s.roles[2].evolutionLevel = 5;  // without an evolution row
    s.roles[2].hasEquipment = true;
    s.roles[2].equipmentId = 801;
    s.roles[2].equipmentType = 2;
    s.roles[2].equipmentLevel = 4;
    return s;
}

// One table row: args holds the condition cells as text, the way a config row does, and name
// labels a failure.
struct Case {
    const char* name;
    Consumer consumer;
    int type;
    config::StringList args;
    Events expected;
};

// Expected events follow the role order of the snapshot. In {9, 1003, 3, -1} the 9 is level 10
// less 1, followed by role id, quality and the missing threshold; with threshold 4 the same role
// gives {1, 1003, 3, 4}.
TEST_F(TaskStateEventsTest, TheStateBecomesTheEventsItsSendersWouldHaveRaised) {
    const Consumer A = Consumer::Achievement, P = Consumer::Pool;
    const Case cases[] = {
        {"role levels without a threshold", A, 1, {"0", "0", "-1"}, {{3, 1002, 2, -1}, {9, 1003, 3, -1}}},
        {"role levels with a threshold", A, 1, {"0", "0", "4"}, {{1, 1002, 2, 4}, {1, 1003, 3, 4}}},
        {"a short row reads no threshold", P, 1, {"0"}, {{3, 1002, 2, -1}, {9, 1003, 3, -1}}},
        {"a non-integer threshold reads none", P, 1, {"0", "0", "x"}, {{3, 1002, 2, -1}, {9, 1003, 3, -1}}},
        {"house below its threshold", A, 5, {"8"}, {}},
        {"house at its threshold", A, 5, {"7"}, {{1, 7}}},
        {"house without a threshold", P, 5, {"-1"}, {{6, -1}}},
        {"buildings without a threshold", A, 9, {"0", "-1"}, {{2, 11000, -1}}},
        {"buildings with a threshold", A, 9, {"0", "3"}, {{1, 11000, 3}}},
        {"evolution without a threshold", A, 11, {"0", "0", "-1"}, {{2, 1002, 2, -1}, {4, 1003, 3, -1}}},
        {"evolution with a threshold needs a row", A, 11, {"0", "0", "3"}, {{1, 1002, 2, 3}}},
        {"equipment without a threshold", A, 12, {"0", "0", "-1"}, {{3, 801, 2, -1}}},
        {"equipment with a threshold", P, 12, {"0", "0", "4"}, {{1, 801, 2, 4}}},
        {"a pool login", P, 15, {}, {{1}}},
        {"main clears", P, 2, {"1", "0", "0"}, {{4, 1, 0, 0}}},
        {"main chapters", A, 2, {"1", "-1", "1"}, {{2, 1, -1, 1}}},
        {"miner stages", A, 2, {"5", "0"}, {{3, 5, 0, -1}}},
        {"mode code 2 is not the miner", A, 2, {"2", "0"}, {}},
        {"debuff wins", A, 2, {"3", "0"}, {{2, 3, 0, -1}}},
        {"expedition wins", A, 2, {"4", "0"}, {{2, 4, 0, -1}}},
        {"every mode's wins", A, 2, {"-1", "-1", "-1"}, {{5 + 4 + 2 + 2 - 2, -1, -1, -1}}},
        {"pool rows count main clears only", P, 2, {"-1", "-1", "-1"}, {}},
        {"pool miner counts nothing", P, 2, {"5", "0"}, {}},
        {"main stage passed", P, 2, {"1", "105"}, {{1, 1, 105, -1}}},
        {"main stage ahead", A, 2, {"1", "106"}, {}},
        {"miner stage passed", P, 2, {"5", "4"}, {{1, 5, 4, -1}}},
        {"debuff level passed", A, 2, {"3", "2"}, {{1, 3, 2, -1}}},
        {"debuff level current", A, 2, {"3", "3"}, {}},
        {"expedition point passed", A, 2, {"4", "12"}, {{1, 4, 12, -1}}},
        {"an event type without a state rule", A, 10, {"101"}, {}},
        {"an achievement has no login", A, 15, {}, {}},
    };
    // One const snapshot serves all cases, so no case can influence the next.
    const TaskGameState state = Player();
    for (const auto& c : cases) EXPECT_EQ(TaskStateEvents::Build(c.consumer, c.type, c.args, state), c.expected) << c.name;
}

TEST_F(TaskStateEventsTest, EveryModesWinsNeedAtLeastOneToCount) {
    TaskGameState s;  // one clear, miner locked, no debuff level, no expedition: 1 - 1 - 2 < 1
    s.mainClears = 1;
    // A stage cell of "0" is below 1 and therefore still takes the counting path.
    EXPECT_TRUE(TaskStateEvents::Build(Consumer::Achievement, 2, {"-1", "0"}, s).empty());
    s.mainClears = 4;
    // 4 - 1 + 0 + 0 - 2 = 1 is the smallest sum that yields an event. Its stage argument is -1
    // although the row holds 0, because the all-modes event does not echo the row.
    EXPECT_EQ(TaskStateEvents::Build(Consumer::Achievement, 2, {"-1", "0"}, s), (Events{{1, -1, -1, -1}}));
}

// Miner rows and miner events both carry mode code 5.
TEST_F(TaskStateEventsTest, TheSampleMinerAchievementCountsTheStagesAlreadyPassed) {
    // Row 4004 has to be present in the loaded tables, as the pointer is dereferenced at once.
    const AchievementTaskConfig& row = *AchievementTaskConfig::GetConfigByID(4004);
    TaskGameState s;
    s.minerStage = 4;
    const Events events = TaskStateEvents::Build(Consumer::Achievement, row.TaskTP, row.Args, s);
    // An assertion that stops the test, because the next check reads events[0].
    ASSERT_EQ(events, (Events{{3, 5, 0, -1}}));
    // Passes takes the condition arguments without the amount, so the leading 3 is cut off and {5,
    // 0, -1} is checked.
    EXPECT_TRUE(row.Passes({events[0].begin() + 1, events[0].end()}));
    EXPECT_TRUE(row.Passes({5, 2, 12}));   // a miner run that reached wave 12
    // Differs from the passing call above in the mode code alone, so a rejection must come from
    // the mode.
    EXPECT_FALSE(row.Passes({2, 2, 12}));
}

}  // namespace
