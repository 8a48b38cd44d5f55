/*
 * Tests how the task manager starts, counts, claims, saves and upgrades daily, main and bonus
 * tasks. The tests install it on the fixture's small tables, send events or edit the record
 * directly, then compare the record and the messages heard. Progress has two sources: event
 * counters begin at 0 and grow with events, while stage and role level rows start from the game
 * state. For the main chain, a CurMainTask with ID 0 has not begun and an empty one is finished;
 * several checks rest on that difference.
 */
#include "data/tasks/TaskDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/account/AccountManager.h"
#include "data/json/JsonMapper.h"
#include "data/tasks/TaskDataManagerTest.h"
#include "data/tasks/TaskTestTexts.h"

namespace {

TEST_F(TaskDataManagerTest, InstallStartsEveryBonusTaskFromTheGameStateAndEveryDailyTaskAtZero) {
    Install();
    EXPECT_EQ(Data().BonusTaskDic.at(3001).CurPro, 1);  // stage 100001 is behind the current 100003
    EXPECT_EQ(Data().BonusTaskDic.at(3002).CurPro, 0);  // an event counter
    EXPECT_EQ(Data().BonusTaskDic.at(3003).CurPro, 5);  // level 9, capped at the target
    ASSERT_EQ(Data().TaskProDic.size(), 2u);
    EXPECT_EQ(Data().TaskProDic.at(1002).Data->TaskID, 1002);
    EXPECT_EQ(Data().TaskProDic.at(1002).Data->CurPro, 0);

    // A second install keeps the counted bonus progress, and a daily row the record lost comes back at 0.
    Data().BonusTaskDic.at(3002).CurPro = 1;
    // Clears only the task inside the entry; the key 1001 stays. An entry missing altogether is
    // another case, logged when an event arrives.
    Data().TaskProDic.at(1001).Data.reset();
    Tasks().Uninstall();
    Tasks().Install();
    EXPECT_EQ(Data().BonusTaskDic.at(3002).CurPro, 1);
    EXPECT_EQ(Data().TaskProDic.at(1001).Data->CurPro, 0);
}

TEST_F(TaskDataManagerTest, CompleteDailyTasksAnnounceThemselvesOnEveryEventUntilClaimed) {
    Install();
    Kill(2);
    EXPECT_EQ(Data().TaskProDic.at(1001).Data->CurPro, 2);
    EXPECT_EQ(Data().TaskProDic.at(1002).Data->CurPro, 2);
    Kill();
    EXPECT_EQ(Data().TaskProDic.at(1001).Data->CurPro, 2);  // clamped to its target
    Data().TaskProDic.at(1002).Data->CurPro = TaskData::Claimed;
    heard.clear();
    // 1001 is full and unclaimed, so it is announced again although its count cannot grow; 1002 is
    // claimed and stays silent.
    Tasks().TriggerDayTask(kKill, 1, 1, -1, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"138 1001"}));
    EXPECT_EQ(Data().TaskProDic.at(1002).Data->CurPro, TaskData::Claimed);
}

// The pass over the rows must go on after a missing entry, so 1002 still gains its kill.
TEST_F(TaskDataManagerTest, ADailyRowWithoutItsEntryIsLoggedAndTheOtherRowsStillCount) {
    Install();
    Data().TaskProDic.erase(1001);
    Tasks().TriggerDayTask(kKill, 1, 1, -1, 1);
    EXPECT_TRUE(Logged("每日任务ID1001不再任务表里"));
    EXPECT_EQ(Pro(1002), 1);
}

TEST_F(TaskDataManagerTest, BonusTasksAnnounceOnlyTheEventThatCompletesThem) {
    Install();
    // The target is 2, so the second kill completes 3002 and the third adds neither progress nor a
    // message.
    Kill(3);
    EXPECT_EQ(Data().BonusTaskDic.at(3002).CurPro, 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "158"), 1);
}

TEST_F(TaskDataManagerTest, TheFirstEventStartsTheMainChainAndCountsIfItMatches) {
    Install();
    ASSERT_EQ(Data().CurMainTask->TaskID, 0);
    Tasks().TriggerMainTask(kKill, 1, 1, -1, 1);  // starts 2001, which counts only wins
    EXPECT_EQ(Data().CurMainTask->TaskID, 2001);
    EXPECT_EQ(Data().CurMainTask->CurPro, 0);
    Tasks().TriggerMainTask(kWin, 100002, 100, 100002, 1);
    EXPECT_EQ(Data().CurMainTask->CurPro, 1);
    // Only the win is announced; starting the chain with the kill sent nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"134"}));
    // A finished chain ignores events.
    Data().CurMainTask.reset();
    Tasks().TriggerMainTask(kWin, 100002, 100, 100002, 1);
    EXPECT_FALSE(Data().CurMainTask.has_value());
}

TEST_F(TaskDataManagerTest, StartUpCatchesTheMainTaskUpWithTheGameStateWithoutLosingCountedProgress) {
    Install();
    Data().CurMainTask = TaskData{2001, 0};
    // Stage 100003 is past 100002, so catching up lifts 2001 from 0 to 1 with no event sent.
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_EQ(Data().CurMainTask->CurPro, 1);
    // An event counter has no state to read: what the events counted stays.
    Data().CurMainTask = TaskData{2002, 3};
    // The state gives 0 for an event counter, so writing that over the record would wipe out the 3
    // kills.
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_EQ(Data().CurMainTask->CurPro, 3);
    // Nothing to catch up before the chain starts.
    Data().CurMainTask = TaskData{};
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_EQ(Data().CurMainTask->TaskID, 0);
}

TEST_F(TaskDataManagerTest, EventsOfATypeNoRowUsesChangeNothing) {
    Install();
    // Starts the chain before the snapshot, as a first event does even when it does not match;
    // otherwise a Recruit event could change the record by starting 2001.
    Tasks().TriggerMainTask(kKill, 1, 1, -1, 1);
    const std::string before = Data().ToJson();
    Tasks().TriggerDayTask(StatiscTP::Recruit, 1, 1, -1, 1);
    Tasks().TriggerMainTask(StatiscTP::Recruit, 1, 1, -1, 1);
    Tasks().TriggerBonusTask(StatiscTP::Recruit, 1, 1, -1, 1);
    EXPECT_EQ(Data().ToJson(), before);
}

TEST_F(TaskDataManagerTest, TheRecordRoundTripsWithAFinishedChain) {
    Install();
    // An empty CurMainTask must survive being written and read, yet a record without that field
    // must load as ID 0. Mixing the two up would restart a finished chain or end one that never
    // began.
    Data().CurMainTask.reset();
    auto copy = data::JsonMapper::ToObject<TaskDataLocalData>(Data().ToJson());
    ASSERT_TRUE(copy.has_value());
    EXPECT_FALSE(copy->CurMainTask.has_value());
    EXPECT_EQ(copy->BonusTaskDic.at(3003).CurPro, 5);
    // A new record starts the chain unstarted.
    auto fresh = data::JsonMapper::ToObject<TaskDataLocalData>("{}");
    ASSERT_TRUE(fresh.has_value());
    ASSERT_TRUE(fresh->CurMainTask.has_value());
    EXPECT_EQ(fresh->CurMainTask->TaskID, 0);
}

TEST_F(TaskDataManagerTest, ClaimingAMainTaskMovesTheChainOnUntilItEnds) {
    // 2002 is now a role level row: the highest level, 9, is past its target of 5.
    MainTaskConfig::SetString("h\nh\nh\n2001,1,2,-1,100,100002,1,1,101,50,2002,0,\n2002,1,5,-1,-1,1,5,2,100,10,0,0,\n");
    MainTaskConfig::SetValue();
    Install();
    Data().CurMainTask = TaskData{2001, 1};
    Tasks().NextMainTask(2001);
    ASSERT_TRUE(Data().CurMainTask.has_value());
    EXPECT_EQ(Data().CurMainTask->TaskID, 2002);
    EXPECT_EQ(Data().CurMainTask->CurPro, 5);  // starts complete at exactly its target
    // One claim sends one message, even though the next task is already complete when it starts.
    EXPECT_EQ(heard, (std::vector<std::string>{"135"}));
    EXPECT_FALSE(Tasks().IsFinishAll());

    Tasks().NextMainTask(2002);  // its NextTask is 0: the chain is finished
    EXPECT_FALSE(Data().CurMainTask.has_value());
    EXPECT_TRUE(Tasks().IsFinishAll());
    EXPECT_EQ(Data().ReawardMainTaskList, (std::vector<int>{2001, 2002}));
    EXPECT_TRUE(Tasks().IsFinishMainTask(2001));
    EXPECT_FALSE(Tasks().IsFinishMainTask(2003));
    EXPECT_EQ(heard.size(), 2u);
}

// UpVersion follows the NextTask of the last claimed row: 0 keeps the chain finished, while 2003
// starts it again at that row, with the role level 9 capped at its target of 4.
TEST_F(TaskDataManagerTest, AnUpgradeRestartsAFinishedChainOnlyWhenRowsFollowItsLastClaim) {
    Install();
    Data().CurMainTask.reset();
    Data().ReawardMainTaskList = {2002};  // its NextTask is 0
    Tasks().UpVersion();
    EXPECT_FALSE(Data().CurMainTask.has_value());

    // A new table appends 2003, a role level row, behind 2002.
    MainTaskConfig::SetString("h\nh\nh\n2002,1,0,-1,-1,-1,5,1,100,10,2003,0,\n2003,1,5,-1,-1,1,4,2,100,10,0,0,\n");
    MainTaskConfig::SetValue();
    Tasks().UpVersion();
    ASSERT_TRUE(Data().CurMainTask.has_value());
    EXPECT_EQ(Data().CurMainTask->TaskID, 2003);
    EXPECT_EQ(Data().CurMainTask->CurPro, 4);
}

TEST_F(TaskDataManagerTest, AnUpgradeDropsDailyEntriesOfRemovedRows) {
    Install();
    Data().TaskProDic[1009].Data = TaskData{1009, 1};
    Tasks().UpVersion();
    EXPECT_FALSE(Data().TaskProDic.contains(1009));
    EXPECT_TRUE(Data().TaskProDic.contains(1001));
}

// The limit lies between 12 and 13 and applies only to text that is a whole number: 1.0.0, 12a and
// an empty version leave the tasks alone.
TEST_F(TaskDataManagerTest, OnlySavesOfResourceVersionTwelveOrOlderRestartTheBonusTasks) {
    AccountManager::Instance().SwitchToCloudData();
    const struct {
        const char* saved;
        bool restarts;
    } cases[] = {{"12", true}, {"3", true}, {"13", false}, {"1.0.0", false}, {"12a", false}, {"", false}};
    for (const auto& c : cases) {
        Install();
        // A claimed mark and a claim count of 2 both differ from a fresh start, so a reset, or the
        // lack of one, can be seen.
        Data().BonusTaskDic.at(3002).CurPro = TaskData::Claimed;
        Data().BonusTaskGetPro = 2;
        AccountManager::Instance().LocalData()->lastVersion = c.saved;
        Tasks().UpVersion();
        EXPECT_EQ(Data().BonusTaskDic.empty(), c.restarts) << c.saved;
        // The claim count goes back to 0 together with the entries; left at 2 it would no longer
        // match tasks that start unclaimed.
        EXPECT_EQ(Data().BonusTaskGetPro, c.restarts ? 0 : 2) << c.saved;
        // The install after the upgrade starts them again from the game state.
        Tasks().Install();
        EXPECT_EQ(Data().BonusTaskDic.at(3001).CurPro, 1) << c.saved;
        Tasks().Uninstall();
    }
}

TEST_F(TaskDataManagerTest, BonusTasksAreClaimedInOrderAndOnlyTheFirstOpenOneLightsTheDot) {
    Install();
    EXPECT_FALSE(Tasks().IsBonusRed());  // feature 125 closed
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(TaskDataManager::bonusTaskFuncID);
    EXPECT_TRUE(Tasks().IsBonusRed());  // 3001 is complete

    Tasks().GetBonusTaskReward(3001, 0);
    EXPECT_EQ(Data().BonusTaskDic.at(3001).CurPro, TaskData::Claimed);
    EXPECT_EQ(Data().BonusTaskGetPro, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"159"}));
    // 3002 is open; 3003 behind it is complete but does not light the dot.
    EXPECT_FALSE(Tasks().IsBonusRed());
    Kill(2);
    EXPECT_TRUE(Tasks().IsBonusRed());
    // Claiming in table order keeps BonusTaskGetPro, which is the index plus one, in step with the
    // rows claimed.
    Tasks().GetBonusTaskReward(3002, 1);
    Tasks().GetBonusTaskReward(3003, 2);
    EXPECT_EQ(Data().BonusTaskGetPro, 3);
    EXPECT_FALSE(Tasks().IsBonusRed());  // all claimed
}

TEST_F(TaskDataManagerTest, TheMainTaskTextComesFromItsType) {
    SetTaskTexts({{510001, "S{0}"}, {80021, "L{0}"}, {510003, "Q{0}/{1}"}, {510002, "H{0}"}, {510011, "B{0}/{1}"},
                  {510010, "U{0}"}, {510009, "R{0}"}, {700002, "green"}, {600602, "bank"}});
    // The letter at the front tells which text was picked. For type 5 without a quality the number
    // is AllPro, 3, and not the Arg3 of 7; type 0 has no text and gives an empty name.
    const struct {
        int type, arg1, arg2, arg3, allPro;
        const char* text;
    } cases[] = {
        {2, -1, 100, 100002, 1, "S1-2"},  {5, -1, -1, 7, 3, "L3"},       {5, -1, 2, 7, 3, "Qgreen/7"},
        {6, -1, -1, 4, 1, "H4"},          {8, 11000, -1, 2, 1, "Bbank/2"}, {17, 11000, -1, 1, 1, "Ubank"},
        {21, -1, -1, -1, 6, "R6"},        {0, -1, -1, -1, 6, ""},
    };
    for (const auto& c : cases) {
        MainTaskConfig row;
        row.TaskTP = c.type;
        row.Arg1 = c.arg1;
        row.Arg2 = c.arg2;
        row.Arg3 = c.arg3;
        row.AllPro = c.allPro;
        EXPECT_EQ(TaskDataManager::GetMainTaskName(row), c.text) << c.type;
    }
}

}  // namespace
