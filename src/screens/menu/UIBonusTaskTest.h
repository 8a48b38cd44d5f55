/*
 * Builds a seven-step ladder in memory before each test and gives helpers to set its progress,
 * open the screen and read back what it displays. The setters write the task data directly and
 * broadcast nothing, so tests call them before the screen is opened. The readers look at the live
 * objects of the screen, so they need the pointer that opening returned.
 */
#pragma once

#include "screens/menu/TaskScreensTest.h"
#include "screens/menu/UIAchievement.h"
#include "screens/menu/UIBonusTask.h"

/// A ladder of bonus tasks 3001 to 3007 (target 10 each, 5 coins, the last a role card
/// of role 1001) and one achievement, so that achievements unlock once every card is claimed.
class UIBonusTaskTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        // Three header lines come before the data. For i = 0 the row is
        // "3001,5,0,-1,-1,-1,10,1,100,5", and for i = 6 it ends in "9001,1".
        std::string rows = "h\nh\nh\n";
        for (int i = 0; i < 7; ++i)
            rows += std::to_string(3001 + i) + ",5,0,-1,-1,-1,10,1," + (i == 6 ? "9001,1" : "100,5") + "\n";
        BonusTaskConfig::SetString(rows);
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\nint,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n100,1,5,coin,0,1,0,0,1\n9001,1,5,role,0,1,1001,0,1\n");
        AchievementTaskConfig::SetString("h\nh\nh\n4001,0,1,1,5,2,,,,5,100,10,1\n");
        AchievementManager::Instance().LocalData()->AchievementList = {Achievement{4001, 0, false}};
        for (int i = 0; i < 7; ++i) Tasks().BonusTaskDic[3001 + i] = TaskData{3001 + i, 0};
    }
    // The index counts from 0, so SetBonus(2, 10) puts task 3003 at its target.
    static void SetBonus(int index, int pro) { Tasks().BonusTaskDic[3001 + index].CurPro = pro; }
    // Keeps the claim counter and the marks of the tasks in step: 2 marks 3001 and 3002 and leaves
    // later progress alone.
    static void SetClaimed(int g) {
        Tasks().BonusTaskGetPro = g;
        for (int i = 0; i < g; ++i) SetBonus(i, TaskData::Claimed);
    }
    UIBonusTask* Open(const UIManager::ShowArgs& args = {}) { return Show<UIBonusTask>(UIBonusTask::Path, args); }
    static ExComBonusTask* Card(UIBonusTask* ui, int i) { return ui->exCom_BonusTaskArray[i].get(); }
    static bool On(UIBonusTask* ui, int i) { return Active(ui->exCom_BonusTaskPointArray[i]->recTrans_On.get()); }
    // Gives the first active state node, or "none" if no state is active.
    static const char* State(ExComBonusTask* card) {
        if (Active(card->parts.recTrans_State1.get())) return "_State1";
        if (Active(card->parts.recTrans_State2.get())) return "_State2";
        return Active(card->parts.recTrans_State3.get()) ? "_State3" : "none";
    }
    static float Fill(UIBonusTask* ui) { return ui->image_Prograss->fillAmount(); }
};
