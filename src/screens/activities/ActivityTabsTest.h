/*
 * Builds the tables, task pool and message hook that tests of the activity tabs run on. SetUp
 * loads the tables, starts the pool from them and puts the activity on its first day. A test then
 * moves the day or completes tasks before it builds a tab, or refreshes the tab afterwards. Toasts
 * and tab switches are collected here, as they leave the tab through shared services.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/FuncOpenConfig.h"
#include "config/LanguageConfig.h"
#include "config/TaskByPoolConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskByPool.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/activities/PassPopsTest.h"
#include "ui/widgets/ExComHitMessage.h"

/// The activity tabs over the pass pop-ups' activity, with a task pool of their own: three
/// day tabs of two tasks each. 7001 and 7002 pay 20 and 50 coins; 7002 to 7004 are the
/// goose-egg, wool-shield and bank tasks; 7005 needs feature 900, closed; 7006 leads to
/// tab 4 and the tier preview pop-up; only 7001 and 7006 bring activity exp.
class ActivityTabsTest : public PassPopsTest {
protected:
    // Row 7006 names this path, and it has to be a registered screen, or the go-to press would log
    // an error instead of opening it.
    static constexpr const char* GotoScreen =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopRewardPreview";

    void SetUp() override {
        PassPopsTest::SetUp();
        LanguageConfig::SetString(
            "ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
            "500380,加载中,,,,,\n510030,第{0}天,,,,,\n621163,第{0}天解锁,,,,,\n70016,鹅舍,,,,,\n"
            "70024,羊圈,,,,,\n70069,银行,,,,,\n500199,已达上限,,,,,\n530015,每日,,,,,\n"
            "530016,总共,,,,,\n911190,第{0}关开启,,,,,\n530075,每{0}经验{1}箱,,,,,\n"
            "521095,第{0}天开,,,,,\n");
        LanguageConfig::SetValue();
        // The 7 in this row fills the {0} of text 911190, giving the toast that a press on task
        // 7005 expects.
        FuncOpenConfig::SetString(
            "h\nint,int,int,int,int,int,int,string,float,float,string,string\nh\n"
            "900,0,4,7,911190,0,0,icon,1,1,,\n");
        FuncOpenConfig::SetValue();
        OpenFuncManager::Instance().SwitchToCloudData();
        // The last four columns are activity exp, main-menu tab, screen path and feature id. Row
        // 7006 ends in 10, 4, the screen and 0; row 7001 has tab 0 and therefore no go-to button.
        TaskPoolConfig::SetString(std::string("h\nh\nh\n") +
                                  "7001,0,0,2,0,0,15,,,,1,100,20,1,10,0,,0\n"
                                  "7002,0,0,2,0,0,14,,,,1,100,50,2,0,1,,0\n"
                                  "7003,0,0,2,0,0,18,,,,1,101,5,3,0,2,,0\n"
                                  "7004,0,0,2,0,0,19,,,,1,101,5,4,0,3,,0\n"
                                  "7005,0,0,2,0,0,2,1;-1,E;E,AND,1,101,5,5,0,4,,900\n"
                                  "7006,0,0,2,0,0,2,1;-1,E;E,AND,1,101,5,6,10,4," +
                                  GotoScreen + ",0\n");
        TaskPoolConfig::SetValue();
        // Tasks 7001 to 7006 are dealt out two a day: 7001 and 7002 first, 7003 and 7004 next,
        // 7005 and 7006 last.
        TaskByPoolConfig::SetString("h\nh\nh\n1,7001,7006,,2;2;2\n");
        TaskByPoolConfig::SetValue();
        // Runs after both task tables are loaded, because the pool's tasks come from their rows.
        Pool().Init();
        SetDay(0);
        for (const char* cell :
             {"Prefabs/UI/CombinationActivity/Element_CombinationActivityDailyTaskState",
              "Prefabs/UI/CombinationActivity/Element_CombinationActivityTaskState",
              "Prefabs/UI/CombinationActivity/Element_PackageItems",
              "Prefabs/UI/CombinationActivity/Element_CombinationActivityPassRewardsItem",
              "Prefabs/UI/CombinationActivity/Element_CombinationActivityNormalPassRewardsItem",
              "Prefabs/UI/CombinationActivity/Element_CombinationActivityNormalPassRewardsItemByDay"})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, tabSwitch);
    }
    // The active toasts are static and outlive the fixture, so they are cleared here to keep them
    // out of the next test.
    void TearDown() override {
        ExComHitMessage::Clear();
        PassPopsTest::TearDown();
    }
    TaskByPool& Pool() const { return *activity->FuncTask(); }
    /// The activity started `day` whole days ago.
    void SetDay(int day) {
        // One second past midnight of the chosen day: for `day` 1 this is yesterday at 00:00:01.
        // The pool keeps its own start, which is set along with it so that both agree on the day.
        activity->startTime = TimeTools::NowDay0() - std::int64_t{day} * TimeTools::DaySeconds + 1;
        Pool().curActivityStartZero = activity->StartZero();
    }
    // Puts the progress at the target and leaves the task unclaimed. The id must be in the pool,
    // and a row already drawn changes only at its next refresh.
    void Complete(int taskId) {
        PoolTask* task = Pool().GetPoolTask(taskId);
        task->progress = task->Config()->Target;
    }
    /// The toasts shown, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& t : ExComHitMessage::poolActive) out.push_back(t->text_Hit->text());
        return out;
    }

    // The tab numbers broadcast by go-to presses, in order; a test with several presses clears it
    // between them.
    std::vector<int> tabs;
    MsgManager::Handler tabSwitch =
        MsgManager::MsgDelegate::Make([this](MsgArgs* a) { tabs.push_back(a->Get<int>(0)); });
};
