/*
 * Checks the progress a task starts with when it is worked out from the player's state and not
 * from counted events. The first two tests hand a config row and a TaskGameState straight to the
 * static GetTaskInitePro, so they need no manager records; the last looks rows up by ID and takes
 * the state from the managers. The expected numbers follow from Player(), so a change there must
 * be carried into the case table.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/MainTaskConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskConfigStruct.h"
#include "data/tasks/TaskDataManager.h"
#include "data/tasks/TaskGameStateTest.h"
#include "engine/testing/EngineTest.h"

namespace {

class TaskInitialProgressTest : public engine::testing::EngineTest {};

// A player a little way into the game; the sample trap table puts trap t on point t.
TaskGameState Player() {
    TaskGameState s;
    s.mainClears = 7;
    s.curStage = 106;
    s.curChapter = 3;
    s.totalPower = 900;
    s.minerStage = 4;
    // The first debuff level still open, so 3 means that levels 1 and 2 are beaten, which makes
    // two wins.
    s.firstUncompletedDebuff = 3;
    // Two entries make two wins. The larger point comes first, so taking the last entry as the
    // furthest would fail the case for point 12.
    s.completedExpedition = {12, 11};
    s.houseLevel = 5;
    s.buildingLevels = {{0, 2}, {11000, 4}, {12000, 0}};
    s.trapLevels = {{1, 2}};
    s.trapPower = {{1, 40}};
    // The arguments are id, quality, level, star and power. The top level, 30, belongs to a
    // quality-2 role, so a lost quality filter shows up as 30 where 25 is expected.
    s.roles = {RoleOf(1001, 3, 20, 1, 100), RoleOf(1002, 3, 25, 2, 300), RoleOf(1003, 3, 12, 0, 50), RoleOf(1004, 2, 30, 4, 200)};
    return s;
}

struct Case {
    const char* name;
    int tp, arg1, arg2, arg3, comparison;
    int expected;
};

// A stage or chapter is passed only once the current one is beyond it: at stage 106, a threshold
// of 105 gives 1 and 106 gives 0. House level and power are met at equality. The sum over modes is
// 7 main clears, 4 miner stages, 2 debuff wins and 2 expedition wins.
TEST_F(TaskInitialProgressTest, EachTypeReadsItsStateAsReachOrValue) {
    const int R = 1, V = 2;  // comparison types: reach, value
    const Case cases[] = {
        {"no threshold", 2, -1, 100, -1, R, 0},
        {"threshold 0", 6, -1, -1, 0, V, 0},
        {"main stage passed", 2, -1, 100, 105, R, 1},
        {"main stage not yet passed", 2, -1, 100, 106, R, 0},
        {"main clears", 2, -1, 100, 1, V, 7},
        {"debuff level beaten", 2, -1, 134, 2, R, 1},
        {"debuff level not beaten", 2, -1, 134, 3, R, 0},
        {"debuff wins", 2, -1, 134, 1, V, 2},
        {"expedition point reached", 2, -1, 137, 12, R, 1},
        {"expedition point not reached", 2, -1, 137, 13, R, 0},
        {"expedition wins", 2, -1, 137, 1, V, 2},
        {"miner stage passed", 2, -1, 144, 3, R, 1},
        {"miner stage not passed", 2, -1, 144, 4, R, 0},
        {"miner has no value", 2, -1, 144, 1, V, 0},
        {"another mode never reaches", 2, -1, 147, 1, R, 0},
        {"every mode's wins summed", 2, -1, 147, 1, V, 7 + 4 + 2 + 2},
        {"chapter passed", 3, -1, -1, 2, R, 1},
        {"chapter current", 3, -1, -1, 3, R, 0},
        {"chapter value", 3, -1, -1, 1, V, 3},
        {"quality-3 roles at level 20", 5, -1, 3, 20, R, 2},
        {"highest quality-3 level", 5, -1, 3, 1, V, 25},
        {"one role of its quality", 5, 1002, 3, 25, R, 1},
        {"one role of another quality", 5, 1004, 3, 1, R, 0},
        {"one role's level, any quality", 5, 1004, -1, 30, R, 1},
        {"any role needs a role", 5, -1, -1, 1, R, 0},
        {"highest level of all", 5, -1, -1, 1, V, 30},
        {"stars: quality-3 roles at star 1", 11, -1, 3, 1, R, 2},
        {"stars: one role by Arg1", 11, 1004, 2, 4, R, 1},
        {"stars: a role of another quality", 11, 1004, 3, 1, V, 0},
        {"house reached", 6, -1, -1, 5, R, 1},
        {"house not reached", 6, -1, -1, 6, R, 0},
        {"house value", 6, -1, -1, 1, V, 5},
        {"trap level", 7, 1, 1, 2, R, 1},
        {"trap level value", 7, 1, 1, 1, V, 2},
        {"trap not owned", 7, 2, 2, 1, V, 0},
        {"trap row below 1", 7, 0, 1, 1, R, 0},
        {"one building", 8, 11000, -1, 4, R, 1},
        {"one building value", 8, 11000, -1, 1, V, 4},
        {"any building", 8, -1, -1, 4, R, 1},
        {"building 0 only", 8, 0, -1, 3, R, 0},
        {"building 0 value", 8, 0, -1, 1, V, 2},
        {"some building exists", 17, -1, -1, 1, R, 1},
        {"building unlocked", 17, 11000, -1, 1, V, 1},
        {"building at level 0", 17, 12000, -1, 1, R, 0},
        {"total power", 18, -1, -1, 900, R, 1},
        {"total power value", 18, -1, -1, 1, V, 900},
        {"one role's power", 19, 1002, -1, 300, R, 1},
        {"highest power of quality 3", 19, -1, 3, 1, V, 300},
        {"some quality-2 role reaches", 19, -1, 2, 200, R, 1},
        {"any quality", 19, -1, -1, 301, R, 0},
        {"trap power", 20, -1, 1, 40, R, 1},
        {"trap power value", 20, 1, -1, 1, V, 40},
        {"a type without a state rule", 21, -1, -1, 1, V, 0},
    };
    const TaskGameState state = Player();
    for (const auto& c : cases) {
        // Values come back whole, such as 900 for total power; the cap at a task's target that
        // installed tasks show is not applied here.
        const TaskConfigStruct row{7, {c.tp, c.arg1, c.arg2, c.arg3, 100, c.comparison}};
        EXPECT_EQ(TaskDataManager::GetTaskInitePro(row, state), c.expected) << c.name;
    }
    // The type 7 rows above name a trap and a point of equal number, or a trap below 1, and
    // neither may raise the mismatch error.
    EXPECT_FALSE(Logged("任务配置错误"));
}

TEST_F(TaskInitialProgressTest, ATrapRowOnAnotherPointIsADesignersErrorAndGivesZero) {
    const TaskConfigStruct row{2105, {7, 1, 2, 1, 100, 2}};  // trap 1 stands on point 1
    // Trap 1 is at level 2 in the state, so this value row would give 2 if the mismatch did not
    // cut the lookup short.
    EXPECT_EQ(TaskDataManager::GetTaskInitePro(row, Player()), 0);
    EXPECT_TRUE(Logged("任务配置错误，陷阱ID和位置配置不等2105"));
}

// The same rule reached through the table and the managers' records.
TEST_F(TaskInitialProgressTest, ATableRowReadsTheSavedGameState) {
    MainTaskConfig::SetString("h\nh\nh\n2001,1,2,-1,100,100002,1,1,101,50,0,0,\n2002,1,5,-1,3,20,5,1,100,10,0,0,\n");
    MainLevelManager::Instance().SwitchToCloudData();
    MainLevelManager::Instance().LocalData()->currentStage = 100003;
    CharacterManager& roles = CharacterManager::Instance();
    roles.SwitchToCloudData();
    roles.Data().RoleInfoDic[1003] = RoleInfo(1003);  // quality 3 in the sample table
    // Level 20 just meets the threshold of row 2002, and one such role counts as 1 towards its
    // target of 5.
    roles.Data().RoleInfoDic[1003].roleLevel = 20;
    TaskDataManager& tasks = TaskDataManager::Instance();
    EXPECT_EQ(tasks.GetTaskInitePro(2001, TaskFuncTP::MainTask), 1);
    EXPECT_EQ(tasks.GetTaskInitePro(2002, TaskFuncTP::MainTask), 1);
    EXPECT_EQ(tasks.GetTaskInitePro(9999, TaskFuncTP::MainTask), 0);
    EXPECT_TRUE(Logged("MainTaskConfig 没有ID:9999"));
}

}  // namespace
