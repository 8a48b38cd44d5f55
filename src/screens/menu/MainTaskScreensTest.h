/*
 * Builds the tables, records and screens that a main-task test starts from. SetUp fills the config
 * tables, switches the task data to fresh records, opens the feature, then registers and installs
 * the screens. A test then picks its point in the chain with SetTask, drives the screens, and
 * checks the outcome through CurrentTask, Active and the recorded events. The task helpers all
 * work on the one record behind Tasks().
 */
#pragma once
#include <string>
#include <vector>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/MainTaskConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskDataManager.h"
#include "platform/SdkStatisticManager.h"
#include "screens/menu/MenuScreenSlots.h"
#include "ui/testing/AwardScreenTestBase.h"

/// A main-task chain over the award screens: 2001 (10 recruits, group 50001 of 10 coins
/// and 20 bricks, no tab), 2002 (5 recruits, three of item 2001, tab 2 and a screen),
/// 2003 (unlock building 11000, 5 coins, tab 3, no screen), then the end. The statistics
/// events of the claims are written down in `dots`.
class MainTaskScreensTest : public AwardScreenTestBase {
protected:
    static constexpr const char* kTask2002Screen = "Prefabs/UI/ComOpenAward/Canvas_OpenAward";

    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("1,金币,,,,,\n2,砖块,,,,,\n3,宝箱,,,,,\n4,稀有,,,,,\n5,说明,,,,,\n510009,招募{0}次,,,,,\n");
        // Each table starts with three header rows that are not data; the main-task table below
        // fills them with a bare "h".
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,5,coin,0,1,0,0,1\n"
            "103,2,5,brick,0,1,0,0,1\n"
            "2001,4,5,rare,0,5,0,0,5\n");
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50001,3,1,x,100;103,10;20,,0,1,,,,0\n");
        // The chain is linked inside the rows: 2001 names 2002, 2002 names 2003, and 2003 holds 0
        // in that place, which ends it.
        MainTaskConfig::SetString(std::string("h\nh\nh\n") +
                                  "2001,1,21,-1,-1,-1,10,1,50001,1,2002,-1,\n"
                                  "2002,1,21,-1,-1,-1,5,1,2001,3,2003,2," + kTask2002Screen + "\n"
                                  "2003,1,17,11000,-1,1,1,1,100,5,0,3,\n");
        TaskDataManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(MainTaskFeature);
        MenuScreenSlots::Regist();
        InstallAwardScreens();
        // Other event keys are dropped here, so a test can compare `dots` as a whole. An entry is
        // the key, a space and the value.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "MainTaskProgress" || key == "GetItem") dots.push_back(key + " " + value);
        });
    }
    static constexpr int MainTaskFeature = 130;
    static TaskDataLocalData& Tasks() { return *TaskDataManager::Instance().LocalData(); }
    // Replaces the whole current task, so it works even when none is set.
    static void SetTask(int id, int pro) { Tasks().CurMainTask = TaskData{id, pro}; }
    // Gives 0 when there is no current task, as at the end of the chain.
    static int CurrentTask() { return Tasks().CurMainTask ? Tasks().CurMainTask->TaskID : 0; }
    // A null part counts as inactive, and so does one under a hidden parent.
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    static bool Active(const engine::UiRect* r) { return r && r->gameObject()->IsActiveInTree(); }

    std::vector<std::string> dots;
};
