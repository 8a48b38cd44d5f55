/*
 * Prepares the data, pools and screens the shop needs and records what the shop reports as plain
 * strings. SetUp loads tables and manager data first, then sets the stage and claims, hooks the
 * recorders, and installs the screens and cards last. The helpers change server flags, stage and
 * claim times between steps of a test, and Saw looks an event up in the record. A derived fixture
 * adds its own tables through BeforeInstall.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "config/ShopNewRuneDropGroupConfig.h"
#include "data/account/AccountManager.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/community/CommunityManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "resources/SpawnManager.h"
#include "screens/shop/ElementShopItemEvolution.h"
#include "screens/shop/ElementShopItemIap.h"
#include "screens/shop/ElementShopItemNew.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UINewShop.h"
#include "ui/cells/ElementMonthlyAward.h"
#include "ui/cells/ElementMonthlyCardComBuff.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/PurchaseTestBase.h"

/// The new shop over the sample tables at stage 101301 with the first free diamonds
/// ready and the sample cards on sale: statistics, top-bar states, achievements and pool
/// tasks written to `events`.
class NewShopTest : public PurchaseTestBase {
protected:
    using AccountManager = NuvoFramework::Persistent::AccountManager;
    using ShopNewManager = NuvoFramework::Persistent::ShopNewManager;

    void SetUp() override {
        PurchaseTestBase::SetUp();
        SetLanguages("511034,left {0} quality {1},,,,,\n160,short of {0},,,,,\n");
        ShopNewRuneDropGroupConfig::SetString(
            "ID,DropGroups,DropGroupsNumber,UnlockLevel,UnlockCommunity,DropBaseConfig,Price\n"
            "int,int list,int list,int,int,string list,int list\nID,a,b,c,d,e,f\n"
            "1,50005;50005,1;1,0,0,30:50006:1:4;20:50006:1:3,10;100;200;900;1;10;200;1800\n");
        ShopNewRuneDropGroupConfig::SetValue();
        // The managers take their data before SetStage and SetClaims, which write through
        // LocalData without checking it for null.
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &ShopNewManager::Instance(), &MainLevelManager::Instance(), &CommunityManager::Instance(),
                 &AccountManager::Instance()})
            m->SwitchToCloudData();
        SetStage(101301);
        ShopNewManager::Instance().Initialize();
        SetClaims(true, false);
        SpawnManager& pools = SpawnManager::Instance();
        for (const char* path :
             {ElementShopItemIap::AssetsName, ElementShopItemEvolution::AssetsName, ElementShopItemNew::AssetsName,
              ElementMonthlyAward::AssetsName, ElementMonthlyCardComBuff::AssetsName})
            pools.CreatePool(path, "UI", 0);
        // Recorded as "dot key value"; the third argument is dropped, so tests cannot tell events
        // apart by it.
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { events.push_back("dot " + key + " " + value); });
        // Arguments may be bool or int, and another type would throw from any_cast. A message with
        // true and 3 is recorded as "bar 1 3".
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            std::string bar = "bar";
            for (const std::any& v : *a->args())
                bar += " " + std::to_string(v.type() == typeid(bool) ? std::any_cast<bool>(v) : std::any_cast<int>(v));
            events.push_back(bar);
        }));
        // Only the type's number and the first argument are kept. The free-diamond claim passes
        // {1}, so its entry ends in 1; an empty list would throw from at(0).
        AchievementManager::Instance().Triggered.Add([this](AchievementType type, const std::vector<int>& args) {
            events.push_back("achieve " + std::to_string(static_cast<int>(type)) + " " + std::to_string(args.at(0)));
        });
        TaskByPoolManager::Instance().Triggered.Add([this](PoolTaskType type, const std::vector<int>& args) {
            events.push_back("pool " + std::to_string(static_cast<int>(type)) + " " + std::to_string(args.at(0)));
        });
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{&BuffManager::Instance(), &Cards()})
            m->SwitchToCloudData();
        // Called after the sample data is loaded and just before the install, so a table set here
        // is the one the screens and cards start from.
        BeforeInstall();
        Install();
        Cards().Install();
        Cards().DataInstallEnd();
    }
    /// Where a fixture puts its own product table.
    virtual void BeforeInstall() {}
    // The cards and the shop manager are uninstalled before the base class takes down what they
    // were built on.
    void TearDown() override {
        Cards().Uninstall();
        ExComHitMessage::Clear();
        ShopNewManager::Instance().Uninstall();
        PurchaseTestBase::TearDown();
    }
    static MonthlyCardManager& Cards() { return MonthlyCardManager::Instance(); }
    /// Whether the server hides the supreme and lifetime cards not held.
    static void ServerHidesNewCards(bool hide) {
        // Makes a CommonData when there is none yet. The flag stays on the shared object until the
        // next call, so a test that depends on it sets it either way.
        if (!CommonData::Instance) CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->IsHideNewMonthlyCardFunc = hide;
    }
    // The stage is written straight into the data, so the shop manager is told by hand to work out
    // its drops again.
    static void SetStage(int stage) {
        MainLevelManager::Instance().LocalData()->currentStage = stage;
        ShopNewManager::Instance().OnNewDropConfigChanged();
    }
    // A time one second past makes a claim ready; one 3600 ahead leaves it waiting with an hour on
    // its countdown. An open tab is not told, so call this before opening or redraw afterwards.
    static void SetClaims(bool first, bool second) {
        auto* data = AccountManager::Instance().LocalData();
        const std::int64_t now = TimeTools::GetTimeStamp();
        data->nextFreeDiamondTimeStamp = first ? now - 1 : now + 3600;
        data->nextFreeDiamondTimeStamp2 = second ? now - 1 : now + 3600;
    }
    static UINewShop* Open(const NuvoFramework::UI::Base::ShowArgs& args = {}) {
        UIManager::Instance().Show(UINewShop::Path, args);
        return Showing<UINewShop>(UINewShop::Path);
    }
    template <class T>
    static bool On(const engine::Ref<T>& r) {
        // Asks about the whole tree, so a widget that is active itself but sits under a hidden
        // parent counts as off, as does an empty reference.
        return r && r->gameObject()->IsActiveInTree();
    }
    // Matches the whole string and ignores order. Events gather from SetUp onward, so one from an
    // earlier step still counts.
    bool Saw(const std::string& e) const { return std::ranges::count(events, e) > 0; }
    std::vector<std::string> events;
};

