/*
 * Runs the task pools against small tables written in the test: starting progress, unlock and
 * display rules, table changes, day tabs, sorting, claims and saving. The base fixture installs
 * the manager with no pools, and a test adds the ones it needs, which already counts the game
 * state into their tasks. A second fixture builds on it with ten equal tasks over three day tabs.
 * Time is steered by moving the activity's start rather than the clock.
 */
#include "data/tasks/TaskByPoolManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/TaskByPoolConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/account/AccountManager.h"
#include "data/roles/CharacterManager.h"
#include "data/persistence/LocalDataHandle.h"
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
        // Pool 1 takes the ids from 5001 to 5005. Pool 2 has a list as well, and the list
        // 5004;5002 decides its tasks in place of the range.
        TaskByPoolConfig::SetString("h\nh\nh\n1,5001,5005,,\n2,5001,5004,5004;5002,\n");
        MainLevelManager::Instance().SwitchToCloudData();
        // This level number is what gives 5002 its starting progress of 2 in a new pool.
        MainLevelManager::Instance().LocalData()->LevelNum = 3;
        CharacterManager::Instance().SwitchToCloudData();
        Pools().SwitchToCloudData();
        Pools().Install();
        // Key and value are joined into one string, so a test can pick out an event by how the
        // string starts.
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
    }
    TaskByPoolManager& Pools() { return TaskByPoolManager::Instance(); }
    // Both lookups are dereferenced, so a test must add the pool first and ask only for tasks in
    // it.
    PoolTask& Task(int pool, int id) { return *Pools().GetRecord(pool)->GetPoolTask(id); }
    std::vector<std::string> dots;
};

TEST_F(TaskByPoolManagerTest, ANewPoolStartsFromTheGameState) {
    Pools().AddRecord(1);
    EXPECT_EQ(Task(1, 5001).progress, 1);  // logged in today
    EXPECT_EQ(Task(1, 5002).progress, 2);  // three clears count the two after the first
    EXPECT_EQ(Task(1, 5003).progress, 0);  // locked: no activity yet
    EXPECT_EQ(Task(1, 5005).progress, 0);
    // The second call must leave the pool alone: counting the starting progress again would raise
    // 5001 from 1 to 2.
    Pools().AddRecord(1);
    EXPECT_TRUE(Logged("TaskByPoolManager.AddRecord Duplicate 1"));
    EXPECT_EQ(Task(1, 5001).progress, 1);
}

TEST_F(TaskByPoolManagerTest, AListedPoolHoldsExactlyItsTasksInListOrder) {
    Pools().AddRecord(2);
    const auto& tasks = Pools().GetRecord(2)->poolTaskList;
    ASSERT_EQ(tasks.size(), 2u);
    // The tasks stand in the order of the list, not in the order of their ids.
    EXPECT_EQ(tasks[0].id, 5004);
    EXPECT_EQ(tasks[1].id, 5002);
}

TEST_F(TaskByPoolManagerTest, EventsCountInUnlockedTasksUnderThePoolCondition) {
    Pools().AddRecord(1);
    Pools().TriggerPoolTask(PoolTaskType::CompleteLevel, {1, 1, 100004, 0});  // any main stage
    Pools().TriggerPoolTask(PoolTaskType::CompleteLevel, {1, 3, 2, 2});       // a debuff level
    // The first event's condition starts with 1, as 5002 asks, and the second's with 3, so 5002
    // goes only from 2 to 3 while 5005 counts both.
    EXPECT_EQ(Task(1, 5002).progress, 3);
    EXPECT_EQ(Task(1, 5005).progress, 2);  // -1 cells match any mode
    // 5004 waits until 5001 is complete and claimed.
    Pools().TriggerPoolTask(PoolTaskType::WatchAd, {1});
    EXPECT_EQ(Task(1, 5004).progress, 0);
    Pools().UpdateDaily();
    EXPECT_EQ(Task(1, 5001).progress, 2);
    // 5001 has reached its target of 2, and with the claim set both halves of the predecessor rule
    // hold, so 5004 unlocks.
    Task(1, 5001).isClaim = true;
    Pools().TriggerPoolTask(PoolTaskType::WatchAd, {1});
    EXPECT_EQ(Task(1, 5004).progress, 1);
}

TEST_F(TaskByPoolManagerTest, ActivityDayTasksUnlockOnceTheirDayHasCome) {
    Pools().AddRecord(1);
    TaskByPool& pool = *Pools().GetRecord(1);
    Pools().TriggerPoolTask(PoolTaskType::BuySellGoods, {1});
    EXPECT_EQ(Task(1, 5003).progress, 0);
    // The start plus the task's 86400 equals now. This needs the clock to stand still until the
    // event below, since one more second would unlock the task.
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
    // Reaches the pool through the subscription made in `Install`. `UpdateDaily` has already
    // brought 5001 from 1 to its target of 2, so this login must neither add progress nor report
    // again.
    AccountManager::Instance().OnNewDay.Invoke();
    EXPECT_EQ(Task(1, 5001).progress, 2);
    // Counted by name, so other statistics sent through the same handler don't disturb the result.
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [](const std::string& d) { return d.starts_with("TaskByPoolComplete"); }),
              1);
}

TEST_F(TaskByPoolManagerTest, InstallBringsSavedPoolsInLineWithTheTable) {
    Pools().AddRecord(2);
    Task(2, 5002).progress = 4;
    // The list of pool 2 changes from 5004;5002 to 5002;5001, so one task has to go, one has to
    // stay with its progress and one is new.
    TaskByPoolConfig::SetString("h\nh\nh\n1,5001,5005,,\n2,5001,5004,5002;5001,\n");
    TaskByPoolConfig::SetValue();
    Pools().Uninstall();
    // Installing again runs `Init` on the saved pools, the step that compares them with the table.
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

// Ten login tasks 6001..6010 (Order = id) over day tabs of 3, 3 and 4.
class TaskByPoolTabsTest : public TaskByPoolManagerTest {
protected:
    void SetUp() override {
        TaskByPoolManagerTest::SetUp();
        std::string rows = "h\nh\nh\n";
        // The rows differ only in id and `Order`, and with a target of 1 a single login completes
        // a task.
        for (int id = 6001; id <= 6010; ++id)
            rows += std::to_string(id) + ",0,,2,,0,15,,,,1,101,20," + std::to_string(id) + ",10,0,,0\n";
        TaskPoolConfig::SetString(rows);
        TaskPoolConfig::SetValue();
        TaskByPoolConfig::SetString("h\nh\nh\n3,6001,6010,,3;3;4\n");
        TaskByPoolConfig::SetValue();
        Pools().AddRecord(3);
        // The pool is a map element, so the pointer holds until the pool is removed.
        pool = Pools().GetRecord(3);
    }
    static std::vector<int> Ids(const std::vector<PoolTask*>& tasks) {
        std::vector<int> ids;
        for (const PoolTask* t : tasks) ids.push_back(t->id);
        return ids;
    }
    TaskByPool* pool = nullptr;
};

TEST_F(TaskByPoolTabsTest, DayTabsTakeConsecutiveTasksAndTheDotLooksOnlyAtTheDaysReached) {
    // Adding the pool counted today's login, so the tasks start out complete. They are set back to
    // 0 to leave the red dot to 6008 alone.
    for (PoolTask& t : pool->poolTaskList) t.progress = 0;
    const auto tabs = pool->TabUIList();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(Ids(tabs.at(0)), (std::vector<int>{6001, 6002, 6003}));
    EXPECT_EQ(Ids(tabs.at(1)), (std::vector<int>{6004, 6005, 6006}));
    EXPECT_EQ(Ids(tabs.at(2)), (std::vector<int>{6007, 6008, 6009, 6010}));

    pool->GetPoolTask(6008)->progress = 1;  // complete on the third tab
    // 6008 lies in tab 2, so the dot first lights on day 2. Day 9 is past the last tab and must
    // still look at all three.
    const struct {
        std::optional<int> day;
        bool red;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, false}, {2, true}, {9, true}};
    for (const auto& c : cases) {
        // The extra 60 seconds put now inside the wanted day: for day 2 the distance is 172860
        // seconds, and dividing by 86400 gives 2.
        if (c.day) pool->curActivityStartZero = TimeTools::GetTimeStamp() - *c.day * 86400 - 60;
        else pool->curActivityStartZero.reset();
        EXPECT_EQ(pool->Day(), c.day);
        EXPECT_EQ(pool->HasRewardUnClaimDaily(), c.red) << c.day.value_or(-1);
        // The pool has day tabs, so the general question must give the same answer as the daily
        // one.
        EXPECT_EQ(pool->HasRewardUnClaim(), c.red) << c.day.value_or(-1);
    }
    EXPECT_TRUE(pool->HasRewardUnClaimDaily(2));
    // The tabs are numbered 0 to 2; an index without a tab answers false.
    EXPECT_FALSE(pool->HasRewardUnClaimDaily(3));
    pool->ClaimPoolTask(*pool->GetPoolTask(6008));
    EXPECT_FALSE(pool->HasRewardUnClaimDaily(2));
}

TEST_F(TaskByPoolTabsTest, ListsShowWaitingTasksFirstThenOpenOnesByOrderThenClaimedOnes) {
    for (PoolTask& t : pool->poolTaskList) t.progress = 0;
    pool->GetPoolTask(6002)->progress = 1;
    pool->GetPoolTask(6009)->progress = 1;
    pool->GetPoolTask(6001)->progress = 1;
    EXPECT_FALSE(pool->ClaimPoolTask(*pool->GetPoolTask(6003)));  // not complete
    EXPECT_TRUE(pool->ClaimPoolTask(*pool->GetPoolTask(6001)));
    EXPECT_FALSE(pool->ClaimPoolTask(*pool->GetPoolTask(6001)));  // claimed already
    const std::vector<int> shown = Ids(pool->UIList());
    // 6002 and 6009 are complete and wait for their claim, the open tasks follow by `Order`, and
    // the claimed 6001 comes last although its `Order` is the lowest.
    EXPECT_EQ(shown, (std::vector<int>{6002, 6009, 6003, 6004, 6005, 6006, 6007, 6008, 6010, 6001}));
    // Each tab is sorted by itself, so the claimed 6001 ends its own tab and not the whole list.
    EXPECT_EQ(Ids(pool->TabUIList().at(0)), (std::vector<int>{6002, 6003, 6001}));
    EXPECT_EQ(pool->Progress(), 10);  // only the claimed task's points
}

TEST_F(TaskByPoolManagerTest, DisplayRulesShowTasksByLockPredecessorOrAlways) {
    TaskPoolConfig::SetString(
        "h\nh\nh\n"
        "5001,0,0,2,0,0,15,,,,1,101,20,1,10,0,,0\n"   // always shown
        "5002,0,0,1,5001,0,15,,,,1,101,20,2,10,0,,0\n"  // once 5001 is claimed
        "5003,0,0,1,,0,15,,,,1,101,20,3,10,0,,0\n"      // rule 1 without its value: hidden
        "5004,1,,0,0,0,15,,,,1,101,20,4,10,0,,0\n"      // shown when unlocked; no value: locked
        "5005,0,0,0,0,0,15,,,,1,101,20,5,10,0,,0\n");   // shown when unlocked
    TaskPoolConfig::SetValue();
    Pools().AddRecord(1);
    TaskByPool& pool = *Pools().GetRecord(1);
    const auto shown = [&] {
        std::vector<int> ids;
        for (const PoolTask* t : pool.UIList()) ids.push_back(t->id);
        return ids;
    };
    EXPECT_EQ(shown(), (std::vector<int>{5001, 5005}));  // both complete from today's login
    pool.ClaimPoolTask(*pool.GetPoolTask(5001));
    // 5002 had today's login counted while it was hidden, because the display rule doesn't hold
    // back counting. It therefore appears complete, ahead of 5005 by `Order`, and the claimed 5001
    // moves to the end.
    EXPECT_EQ(shown(), (std::vector<int>{5002, 5005, 5001}));
    EXPECT_FALSE(pool.IsUnlock(pool.GetPoolTask(5004)));
    EXPECT_FALSE(pool.IsUnlock(nullptr));
}

TEST_F(TaskByPoolManagerTest, TheRecordIsWrittenOnlyWhenAnEventCounts) {
    Pools().AddRecord(1);
    // Loads the file anew on each call, so the checks see what was written and not the record in
    // memory.
    const auto onDisk = [] {
        return LocalDataHandle::LoadRecordFile<TaskByPoolLocalData>(LocalDataHandle::RecordFullPath("TaskByPoolLocalData"));
    };
    Pools().LocalData()->SaveImmit();
    // The value 4 is a probe: it sets no save flag, so it can reach the file only if one of the
    // next two events flags the record.
    Task(1, 5002).progress = 4;  // changed in memory only
    Pools().TriggerPoolTask(PoolTaskType::ClaimBank, {1});  // no task of the type
    Pools().TriggerPoolTask(PoolTaskType::WatchAd, {1});    // 5004 is locked
    Pools().LocalData()->SaveImmit();
    ASSERT_TRUE(onDisk());
    // Position 1 is task 5002. The file still has its starting progress of 2, so neither event
    // caused a write.
    EXPECT_EQ(onDisk()->taskByPoolRecords.at(1).poolTaskList[1].progress, 2);
    Pools().TriggerPoolTask(PoolTaskType::CompleteLevel, {1, 1, 100004, 0});
    Pools().LocalData()->SaveImmit();
    // The counted event raised 4 to 5 and flagged the record, so the earlier change in memory was
    // written along with it.
    EXPECT_EQ(onDisk()->taskByPoolRecords.at(1).poolTaskList[1].progress, 5);
}

}  // namespace
