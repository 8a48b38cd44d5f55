/*
 * Checks the daily tasks through the manager's public calls and the saved record, on the shared
 * fixture that supplies tables, kills and captured messages. The cases follow a task's day: the
 * reset at the first start, later starts and a table change, claims with their broadcasts, the
 * list order and finally the red dot. Some tests write the record directly to reach a state
 * quickly, and then have to trigger the sort themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tasks/TaskDataManagerTest.h"
#include "framework/TimeTools.h"

namespace {

using TaskDataManagerDailyTest = TaskDataManagerTest;

TEST_F(TaskDataManagerDailyTest, TheFirstStartOfADayResetsEveryDailyTaskAndTheActiveness) {
    const struct {
        const char* name;
        std::int64_t stored;  // -1: never stored
    } cases[] = {{"new account", -1}, {"last reset yesterday", TimeTools::GetTimeStamp() - 86400}};
    // Both an account without a day mark and one marked a day (86400 seconds) ago must end in the
    // same reset state.
    for (const auto& c : cases) {
        Tasks().SwitchToCloudData();
        FuncRecordManager::Instance().SwitchToCloudData();
        if (c.stored >= 0) FuncRecordManager::Instance().SaveOneOpenFunc(TaskDataManager::funcName, c.stored);
        // Plants open progress, a claim, points and a claimed chest, so each part of the reset has
        // something to clear.
        Data().TaskProDic[1001].Data = TaskData{1001, 2};
        Data().TaskProDic[1002].Data = TaskData{1002, TaskData::Claimed};
        Data().CurDaliyActive = 30;
        Data().ReawardDaliyActiveList = {1};
        Tasks().Install();
        EXPECT_EQ(Pro(1001), 0) << c.name;
        EXPECT_EQ(Pro(1002), 0) << c.name;
        // The planted entry carried no award, so item 100 with count 10 can only come from the
        // reset resolving the row.
        EXPECT_EQ(Data().TaskProDic.at(1001).AwardID, 100) << c.name;
        EXPECT_EQ(Data().TaskProDic.at(1001).AwardNum, 10) << c.name;
        EXPECT_EQ(Data().CurDaliyActive, 0) << c.name;
        EXPECT_TRUE(Data().ReawardDaliyActiveList.empty()) << c.name;
        ASSERT_EQ(Data().ActiveTaskAwardList.size(), 2u) << c.name;
        EXPECT_EQ(Data().ActiveTaskAwardList[1].TaskID, 2) << c.name;
        EXPECT_EQ(Data().ActiveTaskAwardList[1].Award.at(101), 30) << c.name;
        // The reset has stored today's mark, so a further start today would no longer count as the
        // first.
        EXPECT_FALSE(FuncRecordManager::Instance().IsOneOpenFunc(TaskDataManager::funcName)) << c.name;
        Tasks().Uninstall();
    }
}

TEST_F(TaskDataManagerDailyTest, LaterStartsOfTheSameDayKeepTheDayExceptForANewRow) {
    Install();
    Kill();
    Tasks().AddTaskActive(5);
    Tasks().ActiveTaskAwardGet(1);
    // Uninstall followed by Install on the same record plays a second start on the same day.
    Tasks().Uninstall();
    Tasks().Install();
    EXPECT_EQ(Pro(1001), 1);
    EXPECT_EQ(Data().CurDaliyActive, 5);
    EXPECT_EQ(Data().ReawardDaliyActiveList, (std::vector<int>{1}));

    // A new table adds 1003 mid-day: it enters at 0 and the day's chests open again.
    DaliyTaskConfig::SetString("h\nh\nh\n1001,1,0,-1,-1,-1,2,1,100,10,5\n1002,1,0,-1,-1,-1,3,1,100,10,5\n"
                               "1003,1,10,-1,-1,-1,1,1,101,5,10\n");
    // Parses the new text into the table; only the Install below notices that 1003 has no entry
    // yet.
    DaliyTaskConfig::SetValue();
    Tasks().Uninstall();
    Tasks().Install();
    EXPECT_EQ(Pro(1001), 1);
    EXPECT_EQ(Pro(1003), 0);
    EXPECT_EQ(Data().TaskProDic.at(1003).AwardID, 101);
    // The added row resets the 5 points and the chest claim, although 1001 keeps the progress it
    // had.
    EXPECT_EQ(Data().CurDaliyActive, 0);
    EXPECT_TRUE(Data().ReawardDaliyActiveList.empty());

    // The day clock's new day starts everything again while the game runs.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(Pro(1001), 0);
}

TEST_F(TaskDataManagerDailyTest, ClaimsMarkTheTaskAndTheChestOnceAndAnnounceThem) {
    Install();
    Kill(3);
    // Drops the messages caused by the kills, so the comparison below sees only those of the
    // claims.
    heard.clear();
    Tasks().DaliyTaskAwardGet(1001);
    Tasks().AddTaskActive(20);
    Tasks().ActiveTaskAwardGet(1);
    // Repeats the claim on purpose; it must add neither a second mark nor a second message.
    Tasks().ActiveTaskAwardGet(1);
    EXPECT_EQ(Pro(1001), TaskData::Claimed);
    EXPECT_EQ(Data().CurDaliyActive, 20);
    EXPECT_TRUE(Tasks().IsGetActiveAward(1));
    EXPECT_FALSE(Tasks().IsGetActiveAward(2));
    // Each entry is the message number followed by its payload. 133 stands alone because the
    // activeness update sends none, and "140 1" appears once despite two claims.
    EXPECT_EQ(heard, (std::vector<std::string>{"139 1001", "133", "140 1"}));

    EXPECT_EQ(Tasks().GetDaliyTaskData(999), nullptr);
    EXPECT_TRUE(Logged("不存在每日任务999"));
}

TEST_F(TaskDataManagerDailyTest, TheListShowsWaitingTasksFirstThenOpenOnesThenClaimedOnesEachByIdAscending) {
    DaliyTaskConfig::SetString("h\nh\nh\n1001,1,0,-1,-1,-1,2,1,100,10,5\n1002,1,0,-1,-1,-1,3,1,100,10,5\n"
                               "1003,1,0,-1,-1,-1,3,1,100,10,5\n1004,1,0,-1,-1,-1,3,1,100,10,5\n");
    DaliyTaskConfig::SetValue();
    Install();
    // Direct writes bypass the sorting that a claim would do, hence the explicit refresh below.
    Data().TaskProDic.at(1001).Data->CurPro = TaskData::Claimed;
    Data().TaskProDic.at(1002).Data->CurPro = 3;
    Data().TaskProDic.at(1004).Data->CurPro = 3;
    Tasks().RefreshSortDaliyTask();
    // 1002 and 1004 have reached their target and rank 2, 1003 is open with rank 1, and the
    // claimed 1001 has rank -3.
    EXPECT_EQ(Tasks().DaliyTaskOrder, (std::vector<int>{1002, 1004, 1003, 1001}));
    EXPECT_LT(Tasks().SortDaliyTast(1002, 1004), 0);
    EXPECT_GT(Tasks().SortDaliyTast(1001, 1003), 0);
    EXPECT_EQ(Tasks().SortDaliyTast(1003, 1003), 0);
    // A claim moves the task to the end.
    Tasks().DaliyTaskAwardGet(1002);
    // 1002 joins 1001 in the claimed group and lands behind it, because ties go by ascending id.
    EXPECT_EQ(Tasks().DaliyTaskOrder, (std::vector<int>{1004, 1003, 1001, 1002}));
}

TEST_F(TaskDataManagerDailyTest, TheRedDotShowsAReachedChestOrAWaitingTaskWhileTheFeatureIsOpen) {
    Install();
    Data().CurDaliyActive = 20;
    EXPECT_FALSE(Tasks().RedDaliiyTask());  // feature 103 closed
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(TaskDataManager::daliyTaskFuncID);
    EXPECT_TRUE(Tasks().RedDaliiyTask());  // chest 1 reached
    Tasks().ActiveTaskAwardGet(1);
    EXPECT_FALSE(Tasks().RedDaliiyTask());  // chest 2 needs 40
    Kill(2);
    EXPECT_TRUE(Tasks().RedDaliiyTask());  // 1001 waits for its claim
    Tasks().DaliyTaskAwardGet(1001);
    // Both reasons are gone: 1001 is claimed, and the points are still 20 because claiming the
    // task does not add any.
    EXPECT_FALSE(Tasks().RedDaliiyTask());
}

}  // namespace
