#include "data/tasks/TaskDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/BonusTaskConfig.h"
#include "config/DaliyTaskConfig.h"
#include "config/MainTaskConfig.h"
#include "data/CharacterManager.h"
#include "data/JsonMapper.h"
#include "data/progression/MainLevelManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

constexpr auto kKill = StatiscTP::Battle_KillEnmey;
constexpr auto kWin = StatiscTP::ComplentBattle;

class TaskDataManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Daily: two kill counters. Main: a stage to pass, then a kill counter.
        DaliyTaskConfig::SetString("h\nh\nh\n1001,1,0,-1,-1,-1,2,1,100,10,5\n1002,1,0,-1,-1,-1,3,1,100,10,5\n");
        MainTaskConfig::SetString("h\nh\nh\n2001,1,2,-1,100,100002,1,1,101,50,2002,0,\n2002,1,0,-1,-1,-1,5,1,100,10,0,0,\n");
        // Bonus: a stage passed, a kill counter, the highest role level (a value row).
        BonusTaskConfig::SetString(
            "h\nh\nh\n3001,1,2,-1,100,100001,1,1,101,30\n3002,1,0,-1,-1,-1,2,1,100,10\n3003,1,5,-1,-1,1,5,2,100,10\n");
        MainLevelManager::Instance().SwitchToCloudData();
        MainLevelManager::Instance().LocalData()->currentStage = 100003;
        CharacterManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().Data().RoleInfoDic[1001] = RoleInfo(1001);
        CharacterManager::Instance().Data().RoleInfoDic[1001].roleLevel = 9;
        for (int msg : {BattleMsg::EndDailyTask, BattleMsg::UpdateMianTaskPro, BattleMsg::EndBonusTask})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                heard.push_back(std::to_string(msg) + (msg == BattleMsg::EndDailyTask ? " " + std::to_string(args->Get<int>(0)) : ""));
            }));
    }
    TaskDataManager& Tasks() { return TaskDataManager::Instance(); }
    TaskDataLocalData& Data() { return *Tasks().LocalData(); }
    void Install() {
        Tasks().SwitchToCloudData();
        Tasks().Install();
    }
    void Kill(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tasks().TriggerDayTask(kKill, 1, 1, -1, 1);
            Tasks().TriggerMainTask(kKill, 1, 1, -1, 1);
            Tasks().TriggerBonusTask(kKill, 1, 1, -1, 1);
        }
    }
    std::vector<std::string> heard;
};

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
    Tasks().TriggerDayTask(kKill, 1, 1, -1, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"138 1001"}));
    EXPECT_EQ(Data().TaskProDic.at(1002).Data->CurPro, TaskData::Claimed);
}

TEST_F(TaskDataManagerTest, ADailyRowWithoutItsEntryIsLoggedAndStopsTheEventForTheRest) {
    Install();
    Data().TaskProDic.erase(1001);
    Tasks().TriggerDayTask(kKill, 1, 1, -1, 1);
    EXPECT_TRUE(Logged("每日任务ID1001不再任务表里"));
    EXPECT_EQ(Data().TaskProDic.at(1002).Data->CurPro, 0);
}

TEST_F(TaskDataManagerTest, BonusTasksAnnounceOnlyTheEventThatCompletesThem) {
    Install();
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
    EXPECT_EQ(heard, (std::vector<std::string>{"134"}));
    // A finished chain ignores events.
    Data().CurMainTask.reset();
    Tasks().TriggerMainTask(kWin, 100002, 100, 100002, 1);
    EXPECT_FALSE(Data().CurMainTask.has_value());
}

TEST_F(TaskDataManagerTest, StartUpCatchesTheMainTaskUpWithTheGameStateWithoutLosingCountedProgress) {
    Install();
    Data().CurMainTask = TaskData{2001, 0};
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_EQ(Data().CurMainTask->CurPro, 1);
    // An event counter has no state to read: what the events counted stays.
    Data().CurMainTask = TaskData{2002, 3};
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_EQ(Data().CurMainTask->CurPro, 3);
    // Nothing to catch up before the chain starts.
    Data().CurMainTask = TaskData{};
    DataManager::Instance().DataInstallEnd.Invoke();
    EXPECT_EQ(Data().CurMainTask->TaskID, 0);
}

TEST_F(TaskDataManagerTest, EventsOfATypeNoRowUsesChangeNothing) {
    Install();
    Tasks().TriggerMainTask(kKill, 1, 1, -1, 1);
    const std::string before = Data().ToJson();
    Tasks().TriggerDayTask(StatiscTP::Recruit, 1, 1, -1, 1);
    Tasks().TriggerMainTask(StatiscTP::Recruit, 1, 1, -1, 1);
    Tasks().TriggerBonusTask(StatiscTP::Recruit, 1, 1, -1, 1);
    EXPECT_EQ(Data().ToJson(), before);
}

TEST_F(TaskDataManagerTest, TheRecordRoundTripsWithAFinishedChain) {
    Install();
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

}  // namespace
