/*
 * Builds a running combination activity with a pass whose numbers follow from the level, so the
 * pop-up tests can work out each expected text. `SetUp` has a strict order: the tables, the
 * managers, the activity and its functions, then the cell pools and screens. Tests then move the
 * pass with `ReachLevel`, look for pop-ups with `IsOpen` and read their lists with `Cells`.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "resources/SpawnManager.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ElementPassPopRewardCell.h"
#include "ui/testing/PaidScreenTestBase.h"
#include "ui/listview/RondixTemplateSource.h"

/// The pass pop-ups over the sample's combination activity 1, its pass rebuilt here: 32
/// levels, level n unlocked at n x 100 progress (progress is what the test buys), each
/// with n coins free, 10 diamonds for tier 0 (products 1013) and, for tier 1 (1016),
/// 20 diamonds and n stamina.
class PassPopsTest : public PaidScreenTestBase {
protected:
    void SetUp() override {
        PaidScreenTestBase::SetUp();
        SetLanguages("500380,加载中,,,,,\n530080,每{0}经验,,,,,\n");
        IapConfig::SetString(IapConfigTable("1013,act.pass.1,,ios.act.pass.1,13,1,0,,,,x,1,4.99,0,0\n"
                                            "1016,act.pass.2,,ios.act.pass.2,13,1,0,,,,x,1,9.99,0,0\n"));
        std::string levels = "ID,UnlockValue,FreeAwardID,FreeAwardNum,VipAwardID,VipAwardNum\n"
                             "int,int,int list,int list,string list,string list\na,b,c,d,e,f\n";
        // ";" parts the paid tiers and "|" the items within one. Level 7 becomes
        // "7,700,100,7,101;101|102,10;20|7": unlocked at 700, 7 of item 100 free, 10 of item 101
        // for the first tier, and 20 of item 101 with 7 of item 102 for the second.
        for (int n = 1; n <= 32; ++n)
            levels += std::to_string(n) + "," + std::to_string(n * 100) + ",100," + std::to_string(n) +
                      ",101;101|102,10;20|" + std::to_string(n) + "\n";
        PassRewardsPoolConfig::SetString(levels);
        // The pass spans levels 1 to 32, so it must match the loop above. Products and discounts
        // pair by position: 1013 with 50, 1016 with 0.
        PassRewardsByPoolConfig::SetString("ID,PoolStartID,PoolEndID,PoolCustomIDs,PackIds,Discounts\n"
                                           "int,int,int,int list,int list,int list\na,b,c,d,e,f\n"
                                           "1,1,32,,1013;1016,50;0\n");
        for (auto* m : std::initializer_list<IFuncDataManager*>{
                 &MainLevelManager::Instance(), &TaskByPoolManager::Instance(), &PassRewardsByPoolManager::Instance(),
                 &GachaByTotalTimesManager::Instance(), &TrialLevelManager::Instance(), &GiftPackByPoolManager::Instance()})
            m->SwitchToCloudData();
        TaskByPoolManager::Instance().Install();
        MainLevelManager::Instance().LocalData()->currentStage = 100106;
        Install();
        // The activity is built by hand from a record. Its start lies ten seconds before today's
        // first moment and its end a day from now, so it is running whatever the time of day the
        // test runs at.
        ZarnetActivity element;
        element.instanceID = 1;
        element.activityType = 4;
        element.startTime = TimeTools::NowDay0() - 10;
        element.endTime = TimeTools::GetTimeStamp() + 86400;
        // The content names the config row by id, which is how the activity gets to row 1.
        element.content[element.GetKey()] = R"({"CombinationActivityConfigId": 1})";
        activity = std::make_shared<ZarnetCombinationActivity>(element);
        // Comes after the tables and managers are ready, since the functions added here work on
        // them.
        activity->AddFuncs();
        // The lists take their cells from the spawn manager by prefab path, so each of the three
        // cell kinds needs a pool before a pop-up is shown.
        for (const char* cell : {ElementCombinationActivityBattlePassPopPreviewReward::AssetsName,
                                 ElementCombinationActivityBattlePassPopPreviewRewardForTask::AssetsName,
                                 ElementCombinationActivityBattlePassPopPurchaseReward::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        ActivitiesScreenSlots::Regist();
        InstallAwardScreens();
    }
    void TearDown() override {
        // The activity is released while the task manager is still installed.
        activity.reset();
        TaskByPoolManager::Instance().Uninstall();
        PaidScreenTestBase::TearDown();
    }
    PassRewardByPool& Pass() const { return *activity->FuncPassReward(); }
    /// Buys progress up to `level` whole levels.
    void ReachLevel(int level) { activity->PurchasedProgress = level * 100; }
    template <class T>
    static bool IsOpen() {
        return Showing<T>(T::Path) != nullptr;
    }
    /// The texts of a list's bound cells, "<item> <text>" each.
    static std::vector<std::string> Cells(RondixRect* list) {
        std::vector<std::string> out;
        for (int row = 0; list && row < list->totalCount; ++row) {
            auto* cell = dynamic_cast<ElementPassPopRewardCell*>(RondixTemplateSource::GetBindElementScript(list, row));
            if (cell) out.push_back(std::to_string(cell->exCom_ItemIcon->_id) + " " + cell->text_Num->text());
        }
        return out;
    }

    std::shared_ptr<ZarnetCombinationActivity> activity;
};
