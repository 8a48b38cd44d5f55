#include "data/tasks/TaskByPoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TaskByPoolConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/AccountManager.h"
#include "data/CharacterManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"

namespace {

class TaskByPoolManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 5001 logins; 5002 main stage clears (any stage); 5003 after a day of the activity;
        // 5004 after 5001 is claimed; 5005 every mode's wins, which pools do not count.
        TaskPoolConfig::SetString(
            "h\nh\nh\n"
            "5001,0,0,2,0,0,15,,,,2,101,20,1,10,0,,0\n"
            "5002,0,0,2,0,0,2,1;-1,E;E,AND,5,100,1000,2,10,1,,0\n"
            "5003,3,86400,2,0,0,17,,,,2,106,100,3,10,2,,0\n"
            "5004,2,5001,1,5001,0,8,,,,3,102,10,4,20,0,,0\n"
            "5005,0,0,2,0,0,2,-1;-1,E;E,AND,50,100,1000,2,10,1,,0\n");
        TaskByPoolConfig::SetString("h\nh\nh\n1,5001,5005,,\n2,5001,5004,5004;5002,\n");
        MainLevelManager::Instance().SwitchToCloudData();
        MainLevelManager::Instance().LocalData()->LevelNum = 3;
        CharacterManager::Instance().SwitchToCloudData();
        Pools().SwitchToCloudData();
        Pools().Install();
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](std::string key, std::string value, std::string) { dots.push_back(key + " " + value); });
    }
    TaskByPoolManager& Pools() { return TaskByPoolManager::Instance(); }
    PoolTask& Task(int pool, int id) { return *Pools().GetRecord(pool)->GetPoolTask(id); }
    std::vector<std::string> dots;
};

TEST_F(TaskByPoolManagerTest, ANewPoolStartsFromTheGameState) {
    Pools().AddRecord(1);
    EXPECT_EQ(Task(1, 5001).progress, 1);  // logged in today
    EXPECT_EQ(Task(1, 5002).progress, 2);  // three clears count the two after the first
    EXPECT_EQ(Task(1, 5003).progress, 0);  // locked: no activity yet
    EXPECT_EQ(Task(1, 5005).progress, 0);
    Pools().AddRecord(1);
    EXPECT_TRUE(Logged("TaskByPoolManager.AddRecord Duplicate 1"));
    EXPECT_EQ(Task(1, 5001).progress, 1);
}

TEST_F(TaskByPoolManagerTest, AListedPoolHoldsExactlyItsTasksInListOrder) {
    Pools().AddRecord(2);
    const auto& tasks = Pools().GetRecord(2)->poolTaskList;
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].id, 5004);
    EXPECT_EQ(tasks[1].id, 5002);
}

TEST_F(TaskByPoolManagerTest, EventsCountInUnlockedTasksUnderThePoolCondition) {
    Pools().AddRecord(1);
    Pools().TriggerPoolTask(PoolTaskType::CompleteLevel, {1, 1, 100004, 0});  // any main stage
    Pools().TriggerPoolTask(PoolTaskType::CompleteLevel, {1, 3, 2, 2});       // a debuff level
    EXPECT_EQ(Task(1, 5002).progress, 3);
    EXPECT_EQ(Task(1, 5005).progress, 2);  // -1 cells match any mode
    // 5004 waits until 5001 is complete and claimed.
    Pools().TriggerPoolTask(PoolTaskType::WatchAd, {1});
    EXPECT_EQ(Task(1, 5004).progress, 0);
    Pools().UpdateDaily();
    EXPECT_EQ(Task(1, 5001).progress, 2);
    Task(1, 5001).isClaim = true;
    Pools().TriggerPoolTask(PoolTaskType::WatchAd, {1});
    EXPECT_EQ(Task(1, 5004).progress, 1);
}

TEST_F(TaskByPoolManagerTest, ActivityDayTasksUnlockOnceTheirDayHasCome) {
    Pools().AddRecord(1);
    TaskByPool& pool = *Pools().GetRecord(1);
    Pools().TriggerPoolTask(PoolTaskType::BuySellGoods, {1});
    EXPECT_EQ(Task(1, 5003).progress, 0);
    pool.curActivityStartZero = TimeTools::GetTimeStamp() - 86400;  // not strictly before now yet
    Pools().TriggerPoolTask(PoolTaskType::BuySellGoods, {1});
    EXPECT_EQ(Task(1, 5003).progress, 0);
    pool.curActivityStartZero = TimeTools::GetTimeStamp() - 86401;
    Pools().TriggerPoolTask(PoolTaskType::BuySellGoods, {1});
    EXPECT_EQ(Task(1, 5003).progress, 1);
}

TEST_F(TaskByPoolManagerTest, ACompletedTaskIsReportedOnce) {
    Pools().AddRecord(1);
    Pools().UpdateDaily();
    AccountManager::Instance().OnNewDay.Invoke();
    EXPECT_EQ(Task(1, 5001).progress, 2);
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [](const std::string& d) { return d.starts_with("TaskByPoolComplete"); }),
              1);
}

TEST_F(TaskByPoolManagerTest, InstallBringsSavedPoolsInLineWithTheTable) {
    Pools().AddRecord(2);
    Task(2, 5002).progress = 4;
    TaskByPoolConfig::SetString("h\nh\nh\n1,5001,5005,,\n2,5001,5004,5002;5001,\n");
    TaskByPoolConfig::SetValue();
    Pools().Uninstall();
    Pools().Install();
    const auto& tasks = Pools().GetRecord(2)->poolTaskList;
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].id, 5002);
    EXPECT_EQ(tasks[0].progress, 4);
    EXPECT_EQ(tasks[1].id, 5001);
    EXPECT_EQ(tasks[1].progress, 0);  // added by a table change: no starting progress
    Pools().RemoveRecord(2);
    EXPECT_EQ(Pools().GetRecord(2), nullptr);
}

}  // namespace
