/*
 * Prepares a shared starting point for tests of the daily, bonus and achievement screens. SetUp
 * loads the tables first, then switches the managers to fresh records and fills in the daily tasks
 * and chests by hand, and installs the screens last. Tests change progress through SetDaily and
 * read the results from the record, from `dots` and from `langSprites`. Derived fixtures add their
 * own tables and records after calling this SetUp.
 */
#pragma once
#include <string>
#include <vector>

#include "config/AchievementTaskConfig.h"
#include "config/BonusTaskConfig.h"
#include "config/DaliyTaskActiveConfig.h"
#include "config/DaliyTaskConfig.h"
#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/menu/ElementAchievement.h"
#include "screens/menu/ElementDaliyTaskItem.h"
#include "screens/menu/MenuScreenSlots.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/popups/UICongratObtaining.h"

/// The task screens over small tables: four daily tasks (1001 to 1004, targets 2, 3,
/// 1000000 and 5, 10 points each but 1004 at 30) with chests at 20, 40, 60, 80 and 100
/// points (coins, or coins and bricks for the last); a ladder of bonus tasks; two
/// achievement chapters. The statistics events of the claims are written down in `dots`.
class TaskScreensTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("1,金币,,,,,\n2,砖块,,,,,\n5,说明,,,,,\n121,活跃,,,,,\n511089,成就,,,,,\n");
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,5,coin,0,1,0,0,1\n"
            "103,2,5,brick,0,1,0,0,1\n");
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50001,3,1,x,100;103,10;20,,0,1,,,,0\n");
        // The points of the four tasks add up to 10 + 10 + 10 + 30 = 60, the threshold of the
        // third chest; the chests at 80 and 100 lie beyond what these tasks give.
        DaliyTaskConfig::SetString(
            "h\nh\nh\n1001,1,0,-1,-1,-1,2,1,100,10,10\n1002,1,0,-1,-1,-1,3,1,100,10,10\n"
            "1003,1,0,-1,-1,-1,1000000,1,100,10,10\n1004,1,0,-1,-1,-1,5,1,100,10,30\n");
        // A row holds the chest, its points, the reward and the count: chest 3 needs 60 points and
        // gives 3 of item 100. Chest 5 names drop group 50001 instead of an item.
        DaliyTaskActiveConfig::SetString("h\nh\nh\n1,20,100,1\n2,40,100,2\n3,60,100,3\n4,80,100,4\n5,100,50001,1\n");
        FuncRecordManager::Instance().SwitchToCloudData();
        TaskDataManager& tasks = TaskDataManager::Instance();
        tasks.SwitchToCloudData();
        // Progress starts at 0 for each id. SetDaily writes through this Data, so it may be used
        // only with ids entered here.
        for (int id : {1001, 1002, 1003, 1004}) Tasks().TaskProDic[id].Data = TaskData{id, 0};
        // The awards are stored directly and match the tables: chest 2 holds 2 coins, while chest
        // 5 holds the 10 coins and 20 bricks of group 50001.
        for (int chest = 1; chest <= 5; ++chest) {
            DaliyActiveTaskData& c = Tasks().ActiveTaskAwardList.emplace_back();
            c.TaskID = chest;
            if (chest < 5) c.Award.Add(100, chest);
            else c.Award.Add(100, 10), c.Award.Add(103, 20);
        }
        // The order sits on the manager and not in the record, so it is set separately and has to
        // name the same ids.
        tasks.DaliyTaskOrder = {1001, 1002, 1003, 1004};
        AchievementManager::Instance().SwitchToCloudData();
        SpawnManager::Instance().CreatePool(ElementDaliyTaskItem::AssetsName, "UI", 0);
        SpawnManager::Instance().CreatePool(ElementAchievement::AssetsName, "UI", 0);
        // Stands in for the sprite lookup: the requested name is noted and the image is left as it
        // is.
        IconSprites::SetLangSource([this](engine::Image*, const std::string& name) { langSprites.push_back(name); });
        MenuScreenSlots::Regist();
        InstallAwardScreens();
        // Every event is kept here, whatever its key; Dots picks out the ones a test asks about.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            dots.push_back(key + " " + value);
        });
    }
    static TaskDataLocalData& Tasks() { return *TaskDataManager::Instance().LocalData(); }
    static void SetDaily(int id, int pro) { Tasks().TaskProDic[id].Data->CurPro = pro; }
    /// The events named `key`, with their parameters.
    std::vector<std::string> Dots(const std::string& key) const { return Named(dots, key); }

    std::vector<std::string> langSprites;
    std::vector<std::string> dots;
};
