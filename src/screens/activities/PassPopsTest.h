#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/ItemConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Component.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ElementPassPopRewardCell.h"
#include "ui/PurchaseTestBase.h"
#include "ui/RondixTemplateSource.h"
#include "ui/UICongratObtaining.h"

/// The pass pop-ups over the sample's combination activity 1, its pass rebuilt here: 32
/// levels, level n unlocked at n x 100 progress (progress is what the test buys), each
/// with n coins free, 10 diamonds for tier 0 (products 1013) and, for tier 1 (1016),
/// 20 diamonds and n stamina. Statistics events are written down in `events`.
class PassPopsTest : public PurchaseTestBase {
protected:
    void SetUp() override {
        PurchaseTestBase::SetUp();
        SetLanguages("500380,加载中,,,,,\n530080,每{0}经验,,,,,\n");
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n101,1,1,gem,0,1,0,0,1\n102,1,1,stamina,0,1,0,0,1\n");
        IapConfig::SetString(IapConfigTable("1013,act.pass.1,,ios.act.pass.1,13,1,0,,,,x,1,4.99,0,0\n"
                                            "1016,act.pass.2,,ios.act.pass.2,13,1,0,,,,x,1,9.99,0,0\n"));
        std::string levels = "ID,UnlockValue,FreeAwardID,FreeAwardNum,VipAwardID,VipAwardNum\n"
                             "int,int,int list,int list,string list,string list\na,b,c,d,e,f\n";
        for (int n = 1; n <= 32; ++n)
            levels += std::to_string(n) + "," + std::to_string(n * 100) + ",100," + std::to_string(n) +
                      ",101;101|102,10;20|" + std::to_string(n) + "\n";
        PassRewardsPoolConfig::SetString(levels);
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
        ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 0);
        ZarnetActivity element;
        element.instanceID = 1;
        element.activityType = 4;
        element.startTime = TimeTools::NowDay0() - 10;
        element.endTime = TimeTools::GetTimeStamp() + 86400;
        element.content[element.GetKey()] = R"({"CombinationActivityConfigId": 1})";
        activity = std::make_shared<ZarnetCombinationActivity>(element);
        activity->AddFuncs();
        for (const char* cell : {ElementCombinationActivityBattlePassPopPreviewReward::AssetsName,
                                 ElementCombinationActivityBattlePassPopPreviewRewardForTask::AssetsName,
                                 ElementCombinationActivityBattlePassPopPurchaseReward::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        ActivitiesScreenSlots::Regist();
        InstallAwardScreens();
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](std::string key, std::string value, std::string) {
            events.push_back(key + " " + value);
        });
    }
    void TearDown() override {
        activity.reset();
        TaskByPoolManager::Instance().Uninstall();
        PurchaseTestBase::TearDown();
    }
    PassRewardByPool& Pass() const { return *activity->FuncPassReward(); }
    /// Buys progress up to `level` whole levels.
    void ReachLevel(int level) { activity->PurchasedProgress = level * 100; }
    template <class T>
    static T* Show(const char* path, const UIManager::ShowArgs& args) {
        return dynamic_cast<T*>(UIManager::Instance().Show(path, args));
    }
    template <class T>
    static bool IsOpen() {
        return Showing<T>(T::Path) != nullptr;
    }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    /// The texts of a list's bound cells, "<item> <text>" each.
    static std::vector<std::string> Cells(RondixRect* list) {
        std::vector<std::string> out;
        for (int row = 0; list && row < list->totalCount; ++row) {
            auto* cell = dynamic_cast<ElementPassPopRewardCell*>(RondixTemplateSource::GetBindElementScript(list, row));
            if (cell) out.push_back(std::to_string(cell->exCom_ItemIcon->_id) + " " + cell->text_Num->text());
        }
        return out;
    }
    static bool CloseRewardPopup() {
        auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
        if (!popup) return false;
        popup->OnClickExit();
        return true;
    }
    std::vector<std::string> Events(const std::string& key) const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(key + " ", 0) == 0) out.push_back(e.substr(key.size() + 1));
        return out;
    }

    std::shared_ptr<ZarnetCombinationActivity> activity;
    std::vector<std::string> events;
};
