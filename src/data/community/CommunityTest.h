/*
 * Gives the community tests small area and building tables, hooks the outgoing channels into one
 * list, and offers helpers to start the manager and read that list. SetUp installs the hooks,
 * Start or StartNew runs the manager's start-up, and a test then compares the lines as text, which
 * also pins their order across channels. The manager is a singleton, so Community and Record reach
 * the same instance from everywhere.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "config/CommunityAreaConfig.h"
#include "config/CommunityBuildConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskEventLines.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"

/// Three areas over five buildings (feature 50 closed), and every message, pop-up, task
/// and statistics event of the community written down as one line each in `events`.
///
/// Area 0 holds the bank (cap 2) and the woodshed (cap 1); area 1 adds the hospital.
/// Building rows in order: bank, recycling (feature 50), woodshed, temple fair (area 0,
/// no cap), hospital (area 1).
/// `Base` is the test base below it (screens run it over their own).
template <class Base = engine::testing::EngineTest>
class CommunityTestOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
        // Names, types and an empty row come before the areas. A cap list such as 11000|2;16000|1
        // means cap 2 for 11000 and cap 1 for 16000; the cap sums of the three areas are 3, 6 and
        // 7.
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,0,,0,,11000;16000,,11000|2;16000|1,0,0,0\n"
            "1,0,,2,,13000,,11000|3;16000|2;13000|1,0,0,0\n"
            "2,0,,2,,,,11000|3;16000|2;13000|2,0,0,0\n");
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "11000,0,0,,,0,0,,Prefabs/UI/Community/Bank/Canvas_Build_BankRankUp,0\n"
            "10000,0,0,,,0,50,,Prefabs/UI/Community/Recycling/Canvas_Build_RecyclingRankUp,0\n"
            "16000,0,0,,,0,0,,Prefabs/UI/Community/Woodshed/Canvas_Build_WoodshedRankUp,0\n"
            "14000,0,0,,,0,0,,,0\n"
            "13000,0,0,,,1,0,,Prefabs/UI/Community/Hospital/Canvas_Build_HospitalRankUp,0\n");
        OpenFuncManager::Instance().SwitchToCloudData();
        ItemManager::Instance().SwitchToCloudData();
        // Each handler captures its own copy of the message number, which it needs to write the
        // line.
        for (int msg : {143, 144, 145, 146, 162, 163})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                events.push_back("msg " + std::to_string(msg) + " " + std::to_string(args->Get<int>(0)));
            }));
        FuncGuideServices::ShowUI() = [this](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            // Cuts the path down to what follows the last slash, for example
            // Canvas_Build_BankRankUp, and adds the number of arguments.
            events.push_back("show " + path.substr(path.rfind('/') + 1) + " " + std::to_string(args.size()));
        };
        RecordTaskEvents(events);
        LogicStatiscManager::Instance().Triggered.Add([this](auto type, int a, int b, int c, int pro) {
            events.push_back("statistic " + std::to_string(static_cast<int>(type)) + " " + std::to_string(a) + " " +
                             std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(pro));
        });
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string& tag) {
            // Attribution events are written with their key alone; other events keep their value
            // too.
            events.push_back(tag == "adjust" ? "adjust " + key : "dot " + key + " " + value);
        });
    }
    void TearDown() override {
        // The pop-up hook captures this fixture, so it is reset before the base is torn down.
        FuncGuideServices::Reset();
        Base::TearDown();
    }

    static CommunityManager& Community() { return CommunityManager::Instance(); }
    // Creates an empty record when there is none, so a check of the state without a record must
    // run before the first call.
    static CommunityLocalData& Record() { return Community().Data(); }
    /// A new account's first start up to the all-installed notification.
    void StartNew() {
        // Install derives its lists from the record, so the new account's values have to be
        // written first.
        Community().FirstIniteData();
        Start();
    }
    void Start() {
        Community().Install();
        // Waiting buildings are checked on this notification and not inside Install; without it
        // none would become available at start-up.
        DataManager::Instance().DataInstallEnd.Invoke();
    }
    /// The statistics line of `event` with its arguments.
    static std::string Dot(const std::string& event, const std::vector<int>& args) {
        // CommunityUnlock with 11000 and 1 gives: dot CommunityUnlock
        // {"velmora_arg0":11000,"velmora_arg1":1}
        std::string json;
        for (std::size_t i = 0; i < args.size(); ++i)
            json += (i ? "," : "") + std::string("\"velmora_arg") + std::to_string(i) + "\":" + std::to_string(args[i]);
        return "dot " + event + " {" + json + "}";
    }
    // Leaves the list as it is, unlike Take, so several prefixes can be checked against the same
    // events.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& e : events)
            if (e.starts_with(prefix)) lines.push_back(e);
        return lines;
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

using CommunityTest = CommunityTestOf<>;
