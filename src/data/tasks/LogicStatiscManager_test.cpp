/*
 * Checks the order in which one event reaches the three task lists, the event types that make the
 * feature unlocks look again, and an event sent while no task record is loaded. The fixture gives
 * each list a single task, and the outcome is read from messages and from the saved data.
 */
#include "data/tasks/LogicStatiscManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BonusTaskConfig.h"
#include "config/DaliyTaskConfig.h"
#include "config/MainTaskConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

class LogicStatiscManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One kill counter in each list, each complete after one kill.
        DaliyTaskConfig::SetString("h\nh\nh\n1001,1,0,-1,-1,-1,1,1,100,10,5\n");
        MainTaskConfig::SetString("h\nh\nh\n2001,1,0,-1,-1,-1,1,1,100,10,0,0,\n");
        BonusTaskConfig::SetString("h\nh\nh\n3001,1,0,-1,-1,-1,1,1,100,10\n");
        TaskDataManager::Instance().SwitchToCloudData();
        TaskDataManager::Instance().Install();
        OpenFuncManager::Instance().SwitchToCloudData();
    }
    void Listen(int msg, const char* name) {
        // The handlers append to one shared list, so the order of its entries is the order in
        // which the messages came.
        MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, name](MsgArgs*) { heard.push_back(name); }));
    }
    std::vector<std::string> heard;
};

TEST_F(LogicStatiscManagerTest, AnEventReachesTheDailyThenTheMainThenTheBonusTasks) {
    Listen(BattleMsg::EndDailyTask, "daily");
    Listen(BattleMsg::UpdateMianTaskPro, "main");
    Listen(BattleMsg::EndBonusTask, "bonus");
    LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_KillEnmey, 2001, 1, -1, 1);
    // Comparing the whole list checks the order and also that each message came exactly once.
    EXPECT_EQ(heard, (std::vector<std::string>{"daily", "main", "bonus"}));
    const TaskDataLocalData& data = *TaskDataManager::Instance().LocalData();
    EXPECT_EQ(data.TaskProDic.at(1001).Data->CurPro, 1);
    EXPECT_EQ(data.CurMainTask->CurPro, 1);
    EXPECT_EQ(data.BonusTaskDic.at(3001).CurPro, 1);
}

// Feature 101 of the sample table opens at once when asked; only four types ask.
TEST_F(LogicStatiscManagerTest, OnlyChapterItemAndBuildingEventsReCheckTheFeatureUnlocks) {
    OpenFuncManager& unlocks = OpenFuncManager::Instance();
    for (int type = 0; type <= static_cast<int>(StatiscTP::EntertBattle); ++type) {
        // Both lists are reset for each type, so a feature opened by an earlier type can't pass
        // for one opened by this type.
        unlocks.LocalData()->UnlockFuncList.clear();
        unlocks.LockFunc = {101};
        LogicStatiscManager::Instance().Trigger(static_cast<StatiscTP>(type), -1, -1, -1, 1);
        // Written as numbers, so the test also fails if one of the four types gets a number
        // outside this set.
        const bool asks = type == 3 || type == 4 || type == 8 || type == 17;
        EXPECT_EQ(unlocks.IsFuncOpen(101), asks) << type;
    }
}

TEST_F(LogicStatiscManagerTest, EventsBeforeTheTasksAreLoadedChangeNothing) {
    TaskDataManager::Instance().Uninstall();
    // The record is gone after this, and the event must neither crash nor bring a new one into
    // being.
    TaskDataManager::Instance().DoDestroy();
    LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_KillEnmey, 2001, 1, -1, 1);
    EXPECT_EQ(TaskDataManager::Instance().LocalData(), nullptr);
}

}  // namespace
