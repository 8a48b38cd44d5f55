#pragma once
#include <string>

#include "config/CommunityAreaConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/ConfigLoad.h"
#include "config/FuncOpenConfig.h"
#include "data/account/AccountManager.h"
#include "data/roles/FriendManager.h"
#include "data/community/WoodshedManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "framework/CSExtention.h"
#include "engine/ui/UITestHooks.h"
#include "screens/community/CommunityScreenTest.h"
#include "screens/community/SceneCommunityArea.h"
#include "screens/community/SceneCommunityMrg.h"
#include "ui/testing/BareTemplates.h"

/// The community scene over its sample templates: area 0 with the bank, the woodshed,
/// the trap building and the recycling station (its feature closed until community
/// level 5), area 1 (from community level 2) with the hospital and the goose. The bank
/// opens a stand-in screen, the trap building its own.
class SceneCommunityTest : public CommunityScreenTest {
protected:
    static constexpr const char* BankScreen = "Prefabs/UI/Test/Canvas_Bank";
    static constexpr int LockedFeature = 9121;

    void SetUp() override {
        CommunityScreenTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,0,,0,Prefabs/Community/Area0,11000;16000;12000;10000,,11000|3;16000|3;12000|2;10000|2,0,0,0\n"
            "1,0,,2,Prefabs/Community/Area1,13000;15000,,11000|3;16000|3;12000|2;10000|2;13000|2;15000|2,0,0,0\n");
        CommunityAreaConfig::SetValue();
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "11000,910101,910102,Icon/Build_Bank,,0,0," + std::string(BankScreen) + ",,910103\n"
            "16000,910104,0,,,0,0,,,0\n"
            "12000,600603,0,,,0,0,Prefabs/UI/Community/Trap/Canvas_Build_Trap,Prefabs/UI/Community/Trap/Canvas_Build_TrapRankUp,0\n"
            "10000,910105,0,,,0," + std::to_string(LockedFeature) + ",,,0\n"
            "13000,0,0,,,1,0,,,0\n"
            "15000,0,0,,,1,0,,,0\n");
        CommunityBuildConfig::SetValue();
        // The sample features and one of the test's own, which opens at community level 5.
        FuncOpenConfig::SetString(config::LoadTableText(FuncOpenConfig::ConfigFilePath()).value_or("") +
                                  std::to_string(LockedFeature) + ",0,4,5,212,0,0,,1,1,,\r\n");
        FuncOpenConfig::SetValue();
        SetLanguages("910101,银行,,,,,\n910102,产出金币,,,,,\n910103,仓库已满,,,,,\n910104,柴房,,,,,\n910105,回收站,,,,,\n"
                     "212,庙会{0}级开放,,,,,\n600603,陷阱工坊,,,,,\n");
        LanguageConfig::SetValue();
        StandInTemplate(BankScreen);
        UIManager::Instance().RegistFunctionCallFun(BankScreen, "OpenedScreen");
        CSExtention::LoadShaderFunc = [](const std::string& path) { return engine::Resources::Load<engine::Shader>(path); };
        AccountManager::Instance().SwitchToCloudData();
        MonthlyCardManager::Instance().SwitchToCloudData();
        MainLevelManager::Instance().SwitchToCloudData();
        FriendManager::Instance().SwitchToCloudData();
    }
    static SceneCommunityMrg& Scene() { return SceneCommunityMrg::Instance(); }
    static SceneCommunityArea& Area() { return SceneCommunityArea::Instance(); }
    /// A new account's community, the scene installed and shown.
    void ShowNew() {
        StartNew();
        Scene().Install();
        Scene().ShowCommunity();
        engine::Loop::Step(0.05);
    }
    static ExComBuild& Widget(int id) { return *Area().exCom_Build1Dic.at(id); }
    static engine::Vector3 CameraAt() { return Scene().CameraContr->transform()->position(); }
    /// Glides the camera to building `id` and waits for it to arrive.
    static void LookAt(int id) {
        Scene().MoveToBuild(id, nullptr);
        Play(10);
    }
    /// Taps building `id`'s widget where the scene camera shows it.
    static void TapBuilding(int id) {
        engine::Vector2 at;
        ASSERT_TRUE(engine::UITestHooks::CenterOf(Widget(id).recTrans->gameObject(), at));
        engine::UITestHooks::TapPoint(at);
    }
};
