/*
 * Sets up a known world for the new shop's tests and records what the shop reports to the outside.
 * `SetUp` resets the managers' records, fixes the clock and the day, loads the drop table and then
 * attaches listeners that turn each message, statistic and task trigger into one line of `events`.
 * Tests act through the short static helpers and then count exact lines in that log. A derived
 * fixture that needs more drop groups must set `extraDrops` before calling this `SetUp`.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/DropItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/ShopNewManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"

/// The new shop's tests' common ground: fresh records, the clock at `Now0`, small drop
/// groups (50011 gives fragment 2003 of a quality-3 role, 50012 belongs to a closed feature
/// and gives nothing) and every message, statistic and task trigger written down in `events`.
class ShopNewTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int64_t Now0 = 1'700'000'000;
    // Each table text opens with three lines, the column names, the types and a description row;
    // data rows follow directly, so a header has to end in a newline.
    static constexpr const char* SlotHeader = "ID,Type,PurchaseCount,PurchaseTimer,Category\nint,int,int,int,int\nID,a,b,c,d\n";
    static constexpr const char* DropHeader =
        "ID,DropGroups,DropGroupsNumber,UnlockLevel,UnlockCommunity,GemValue,GemValuePre\n"
        "int,int list,int list,int,int,int list,int list\nID,a,b,c,d,e,f\n";

    void SetUp() override {
        EngineTest::SetUp();
        // Comes before the day number below, which is worked out from the current time.
        TimeTools::SetDateTimeStart(Now0);
        CommonData::Instance = std::make_shared<CommonData>();
        // Every manager the shop leans on is switched, not just the shop, so that stage, items,
        // roles and opened features do not carry over from an earlier test.
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &Shop(), &FuncRecordManager::Instance(), &OpenFuncManager::Instance(), &MainLevelManager::Instance(),
                 &CommunityManager::Instance(), &ItemManager::Instance(), &CharacterManager::Instance()})
            m->SwitchToCloudData();
        FuncRecordManager::Instance().zoneTimeSC = TimeTools::CurTimeZone;
        // Makes the stored day agree with the fixed clock, so a test starts on a day that is
        // already current and has to cause a day change itself.
        FuncRecordManager::Instance().curDayNum = FuncRecordManager::Instance().GetNowDay();
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50011,1,1,x,2003,1,,0,0,,,,0\n"
            "50012,1,1,x,100,7,,0,4,,,,999\n" +
            extraDrops);
        for (int msg : {170, 182})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                // The first argument is the product concerned, if there is one. Message 170 for
                // slot 2 becomes "msg 170 2", while a message without a product is logged as "msg
                // 182" alone.
                const auto product = args->Get<ShopNewProductPtr>(0);
                events.push_back("msg " + std::to_string(msg) + (product ? " " + std::to_string(product->config->ID) : ""));
            }));
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { events.push_back("dot " + key + " " + value); });
        AchievementManager::Instance().Triggered.Add([this](AchievementType type, const std::vector<int>& args) {
            // Only the first argument is logged, after the numeric type; `at` throws if a trigger
            // comes without arguments.
            events.push_back("achieve " + std::to_string(static_cast<int>(type)) + " " + std::to_string(args.at(0)));
        });
        TaskByPoolManager::Instance().Triggered.Add([this](PoolTaskType type, const std::vector<int>& args) {
            events.push_back("pool " + std::to_string(static_cast<int>(type)) + " " + std::to_string(args.at(0)));
        });
    }
    void TearDown() override {
        // The shop is detached first, while the engine that the base class tears down is still
        // there.
        Shop().Uninstall();
        EngineTest::TearDown();
    }

    static ShopNewManager& Shop() { return ShopNewManager::Instance(); }
    static ShopNewLocalData& Data() { return Shop().Data(); }
    // Changes the stored stage without telling anyone. The shop takes notice only at its next
    // re-read, by a direct call, a message or `Install`.
    static void SetStage(int stage) { MainLevelManager::Instance().LocalData()->currentStage = stage; }
    // Goes through the real unlock, which also sends message 117, so an installed shop builds its
    // lists during this call.
    static void OpenShop() { OpenFuncManager::Instance().UnlockFuncID(ShopNewManager::SHOP_FUNC_ID); }
    // Only sets the clock; anything that depends on the time waits for the next loop step or an
    // explicit update.
    static void SetNow(std::int64_t stamp) { TimeTools::SetDateTimeStart(stamp); }
    static std::int64_t Now() { return TimeTools::GetTimeStamp(); }
    // `operator[]` adds the role if it is missing, and an existing entry keeps its other fields.
    static void Own(int roleId) { CharacterManager::Instance().Data().RoleInfoDic[roleId].roleId = roleId; }
    /// The record as it stands on disk; null when it was never written.
    static std::shared_ptr<ShopNewLocalData> OnDisk() {
        const std::string path = LocalDataHandle::RecordFullPath("ShopNewLocalData");
        // Loads the file anew on each call, so the result is a separate copy from `Data()`. That
        // difference is how tests tell a change written at once from one still waiting to be
        // saved.
        return LocalDataHandle::RecordFileExists(path) ? LocalDataHandle::LoadRecordFile<ShopNewLocalData>(path)
                                                       : nullptr;
    }
    static std::vector<int> Ids(const std::vector<ShopNewProductPtr>& list) {
        std::vector<int> ids;
        for (const auto& p : list) ids.push_back(p->config->ID);
        return ids;
    }
    // Matches whole lines, not parts: "msg 170" does not count "msg 170 2".
    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
    void ClearEvents() { events.clear(); }

    /// Rows the rune tests add to the drop groups before set-up reads them.
    std::string extraDrops;
    std::vector<std::string> events;
};
