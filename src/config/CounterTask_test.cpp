/*
 * Checks how events advance counter tasks, first with rules built by hand and then with rows read
 * from table text. The first test runs a table of cases through the rule overload of Advance. The
 * second loads two daily task rows and goes through the template overload, which copies the row's
 * columns into a rule. Together they tell apart -1, which accepts any argument, and 0, which is an
 * ordinary value.
 */
#include "config/CounterTask.h"

#include <gtest/gtest.h>

#include "config/DaliyTaskConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

class CounterTaskTest : public engine::testing::EngineTest {};

constexpr int kAny = -1;
// The hand-made rules below carry 2 as TaskTP, so they match only while this enumerator has the
// value 2.
constexpr auto kWin = StatiscTP::ComplentBattle;

struct Case {
    const char* name;
    CounterTaskRule task;
    int progress;
    StatiscEvent event;
    std::optional<int> expected;
};

TEST_F(CounterTaskTest, EventsAdvanceMatchingTasksOnly) {
    // Arg1 accepts anything, Arg2 must be 100, and Arg3 is a lower bound that 100005 itself
    // passes. Ten completes the task.
    const CounterTaskRule count{2, kAny, 100, 100005, 10, 1};  // win levels from 100005 on in main mode
    // Arg3 is 0 rather than kAny on purpose: -1 would switch type 2 from following the third
    // argument to summing amounts.
    const CounterTaskRule reach{2, kAny, kAny, 0, 100, 2};     // track the third argument
    const Case cases[] = {
        {"counts a qualifying event", count, 3, {kWin, 100006, 100, 100006, 1}, 4},
        {"third argument at the threshold", count, 3, {kWin, 100005, 100, 100005, 2}, 5},
        {"third argument below the threshold", count, 3, {kWin, 100004, 100, 100004, 1}, std::nullopt},
        {"another type", count, 3, {StatiscTP::EntertBattle, 100006, 100, 100006, 1}, std::nullopt},
        {"second argument filtered", count, 3, {kWin, 100006, 134, 100006, 1}, std::nullopt},
        {"claimed task", count, CounterTask::Claimed, {kWin, 100006, 100, 100006, 1}, std::nullopt},
        {"complete task", count, 10, {kWin, 100006, 100, 100006, 1}, std::nullopt},
        {"never above AllPro", count, 8, {kWin, 100006, 100, 100006, 5}, 10},
        {"reached value", reach, 20, {kWin, 1, 2, 35, 1}, 35},
        {"a lower value never lowers it", reach, 40, {kWin, 1, 2, 35, 1}, 40},
        {"reached value capped", reach, 20, {kWin, 1, 2, 500, 1}, 100},
        {"type 2 without a third test sums", {2, kAny, kAny, kAny, 100, 2}, 20, {kWin, 1, 2, 35, 4}, 24},
        {"type 2 ignores Arg3 as a threshold", {2, kAny, kAny, 50, 100, 2}, 20, {kWin, 1, 2, 35, 1}, 35},
        {"comparison type 0 never advances", {2, kAny, kAny, kAny, 10, 0}, 0, {kWin, 1, 2, 3, 1}, std::nullopt},
        {"comparison type 3 never advances", {2, kAny, kAny, kAny, 10, 3}, 0, {kWin, 1, 2, 3, 1}, std::nullopt},
        {"a large amount does not wrap", {2, kAny, kAny, kAny, 10, 1}, 5, {kWin, 1, 2, 3, 2147483647}, 10},
        {"role level below the threshold", {5, kAny, kAny, 10, 5, 1}, 0, {StatiscTP::Upgarde_Role, 1001, 3, 9, 1}, std::nullopt},
        {"role level at the threshold", {5, kAny, kAny, 10, 5, 1}, 0, {StatiscTP::Upgarde_Role, 1001, 3, 10, 1}, 1},
        {"first argument filtered", {5, 1002, kAny, kAny, 5, 1}, 0, {StatiscTP::Upgarde_Role, 1001, 3, 10, 1}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CounterTask::Advance(c.task, c.progress, c.event), c.expected) << c.name;
}

// Empty cells read 0, so an empty Arg1 accepts only a first argument of 0.
TEST_F(CounterTaskTest, EmptyArgumentCellsReadZeroNotAny) {
    // Row 7 reads as Des 1, TaskTP 0, three empty arguments, AllPro 5, ComparisonType 1, award 100
    // times 10, ActiveValue 5. Row 8 differs in its ComparisonType of 2.
    DaliyTaskConfig::SetString("h\nh\nh\n7,1,0,,,,5,1,100,10,5\n8,1,0,,,,5,2,100,10,5\n");
    const DaliyTaskConfig& count = *DaliyTaskConfig::GetConfigByID(7);
    const DaliyTaskConfig& follow = *DaliyTaskConfig::GetConfigByID(8);
    const auto kill = StatiscTP::Battle_KillEnmey;
    EXPECT_EQ(CounterTask::Advance(count, 0, {kill, 0, 0, 0, 1}), 1);
    EXPECT_EQ(CounterTask::Advance(count, 0, {kill, 2001, 0, 0, 1}), std::nullopt);
    EXPECT_EQ(CounterTask::Advance(count, 0, {kill, 0, 0, -1, 1}), std::nullopt);  // Arg3 0 needs a third >= 0
    // The larger of progress 1 and third argument 4 is 4, still under the goal of 5.
    EXPECT_EQ(CounterTask::Advance(follow, 1, {kill, 0, 0, 4, 1}), 4);             // follows the third argument
}

}  // namespace
