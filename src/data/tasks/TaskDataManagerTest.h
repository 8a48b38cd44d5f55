/*
 * Fixture for the task manager tests: it fills the config tables and the manager records, and
 * writes the task messages it hears into `heard`. SetUp stops short of installing the task
 * manager, so a test can swap tables before it calls Install(). After that Kill() feeds events to
 * the daily, main and bonus tasks, and Data() and Pro() read the results back.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BonusTaskConfig.h"
#include "config/DaliyTaskActiveConfig.h"
#include "config/DaliyTaskConfig.h"
#include "config/MainTaskConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

/// Small task tables and a game state to start them from, with the task messages heard.
class TaskDataManagerTest : public engine::testing::EngineTest {
protected:
    static constexpr auto kKill = StatiscTP::Battle_KillEnmey;
    static constexpr auto kWin = StatiscTP::ComplentBattle;

    void SetUp() override {
        EngineTest::SetUp();
        // Daily: two kill counters. Main: a stage to pass, then a kill counter.
        DaliyTaskConfig::SetString("h\nh\nh\n1001,1,0,-1,-1,-1,2,1,100,10,5\n1002,1,0,-1,-1,-1,3,1,100,10,5\n");
        MainTaskConfig::SetString("h\nh\nh\n2001,1,2,-1,100,100002,1,1,101,50,2002,0,\n2002,1,0,-1,-1,-1,5,1,100,10,0,0,\n");
        // Bonus: a stage passed, a kill counter, the highest role level (a value row).
        BonusTaskConfig::SetString(
            "h\nh\nh\n3001,1,2,-1,100,100001,1,1,101,30\n3002,1,0,-1,-1,-1,2,1,100,10\n3003,1,5,-1,-1,1,5,2,100,10\n");
        MainLevelManager::Instance().SwitchToCloudData();
        // The stages of both stage rows, 100001 and 100002, lie behind this one, so tasks 3001 and
        // 2001 are met by the state alone.
        MainLevelManager::Instance().LocalData()->currentStage = 100003;
        CharacterManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().Data().RoleInfoDic[1001] = RoleInfo(1001);
        // Level 9 is above row 3003's target of 5, which brings the cap into play.
        CharacterManager::Instance().Data().RoleInfoDic[1001].roleLevel = 9;
        // Chests of 20 and 40 points.
        DaliyTaskActiveConfig::SetString("h\nh\nh\n1,20,100,1000\n2,40,101,30\n");
        FuncRecordManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().SwitchToCloudData();
        // Messages with an id payload are heard as "<msg> <id>".
        for (int msg : {BattleMsg::EndDailyTask, BattleMsg::UpdateMianTaskPro, BattleMsg::EndBonusTask,
                        BattleMsg::UpdateDaliyTaskActive, BattleMsg::UpdateMianTask, BattleMsg::GetDailyTask,
                        BattleMsg::GetTaskActiveTask, BattleMsg::GetBonusTask})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                // Only these three messages are read for an argument; the rest are noted by number
                // alone, for example "138 1001" against "134".
                const bool withId = msg == BattleMsg::EndDailyTask || msg == BattleMsg::GetDailyTask ||
                                    msg == BattleMsg::GetTaskActiveTask;
                heard.push_back(std::to_string(msg) + (withId ? " " + std::to_string(args->Get<int>(0)) : ""));
            }));
    }
    TaskDataManager& Tasks() { return TaskDataManager::Instance(); }
    TaskDataLocalData& Data() { return *Tasks().LocalData(); }
    // The record is put in place before Install, which fills it with the starting bonus and daily
    // tasks.
    void Install() {
        Tasks().SwitchToCloudData();
        Tasks().Install();
    }
    // One kill is three separate calls, so daily, main and bonus tasks each get it once; the very
    // first also starts a main chain that has not begun.
    void Kill(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tasks().TriggerDayTask(kKill, 1, 1, -1, 1);
            Tasks().TriggerMainTask(kKill, 1, 1, -1, 1);
            Tasks().TriggerBonusTask(kKill, 1, 1, -1, 1);
        }
    }
    void TearDown() override {
        Tasks().Uninstall();
        EngineTest::TearDown();
    }
    // Throws for an ID with no entry, and the entry must hold its Data.
    int Pro(int dailyId) { return Data().TaskProDic.at(dailyId).Data->CurPro; }
    std::vector<std::string> heard;
};
