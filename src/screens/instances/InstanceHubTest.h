#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/modes/main/MainBattleTestBase.h"
#include "config/ItemIds.h"
#include "config/testing/SampleTableHeader.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/community/HouseManager.h"
#include "framework/MsgManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/platform/Application.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/instances/ElementCharFragInstanceOffLineRole.h"
#include "screens/instances/InstancesScreenSlots.h"
#include "screens/instances/charfrag/ElementCharFragInstanceChooseFragItem.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/testing/BareTemplates.h"

/// A hub of the instances over the sample data on a phone, in English: probe screens at
/// the given paths, the award flow shown for real, role 1001 owned and main stage 100009
/// cleared.
class InstanceHubTest : public MainBattleTestBase {
protected:
    static constexpr std::int64_t Start = 1'700'000'000;

    void SetUpHub(std::initializer_list<const char*> probes) {
        MainBattleTestBase::SetUp();
        PrepareRoleData();
        TimeTools::SetDateTimeStart(Start);
        // The statistics go out on the phones only.
        engine::Application::SetPlatform(engine::Platform::Android);
        Formula::SetCurLang("EN");
        for (const char* path : probes) AddProbe(path);
        InstancesScreenSlots::Regist();
        InstallScreensWithProbes();
        SpawnManager::Instance().Install();
        for (const char* cell : {ElementOpenAwardItem::AssetsName, ElementCharFragInstanceOffLineRole::AssetsName,
                                 ElementCharFragInstanceChooseFragItem::AssetsName})
            SpawnManager::Instance().CreatePool(cell, "UI", 0);
        FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            UIManager::Instance().Show(path, args);
        };
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { ItemManager::Instance().SwitchToCloudData(); },
                 [] { CharacterManager::Instance().SwitchToCloudData(); },
                 [] { MainLevelManager::Instance().SwitchToCloudData(); }})
            m();
        CharacterManager::Instance().UnlockRole(1001, false);
        MainLevelManager::Instance().LocalData()->currentStage = 100010;
    }
    /// Nine adverts left today, 1000 diamonds, and the statistics
    /// events written down in `dots` as "KEY VALUE", without the currency bookkeeping.
    void SetUpPaidShortcuts() {
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key != "virtual_currency" && key != "CurrentItem") dots.push_back(key + " " + value);
        });
        for (auto* m : std::initializer_list<void (*)()>{[] { BuffManager::Instance().SwitchToCloudData(); },
                                                        [] { AdFreeManager::Instance().SwitchToCloudData(); }})
            m();
        ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 1000);
        AdFreeLocalData& ads = *AdFreeManager::Instance().LocalData();
        ads.refreshNorAdTimeStamp = TimeTools::NextDay0();
        ads.leftNorAdTimes = 9;
    }
    void TearDown() override {
        FuncGuideServices::Reset();
        MainBattleTestBase::TearDown();
    }
    /// The three header rows of the sample table `table`, lines ended with "\n".
    static std::string SampleHeader(const std::string& table) { return config::testing::SampleHeader(table); }
    /// Roles 1001 to 1003 owned; floors 0 to 2 open at house level 1, floor 3 at level 3,
    /// floors 4 and 5 without an unlock level; the sites `seatMessage` names go to `sites`
    /// until `TearDownLineUp`.
    void SetUpLineUp(int seatMessage) {
        HouseManager::Instance().SwitchToCloudData();
        HouseManager::Instance().FloorUnlockLevels = {1, 1, 1, 3};
        HouseManager::Instance().SetHouseLevel(1);
        for (int role : {1002, 1003}) CharacterManager::Instance().UnlockRole(role, false);
        MsgManager::Instance().Register(seatMessage, siteRecord);
    }
    void TearDownLineUp(int seatMessage) { MsgManager::Instance().UnRegister(seatMessage, siteRecord); }
    static bool On(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    static bool On(engine::Transform* t) { return t && t->gameObject()->IsActiveSelf(); }
    static std::string TextOf(const auto& t) { return t ? t->text() : "<missing>"; }
    /// Lets the award flow reach its obtained-items pop-up and leaves it.
    static void LeaveAward() {
        engine::Loop::StepFrames(30, 0.05);
        if (auto* got = dynamic_cast<UICongratObtaining*>(UIManager::Instance().GetUIByName(UICongratObtaining::Path)))
            if (got->IsShowing()) got->OnClickExit();
        engine::Loop::StepFrames(30, 0.05);
    }

    std::vector<std::string> dots;
    std::vector<int> sites;
    MsgManager::Handler siteRecord = MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
        if (a && a->Get(0)) sites.push_back(a->Get<int>(0));
    });
};
