/*
 * Runs the hub against the real mode managers, with the two screen slots replaced by recorders and
 * a counter on ChangeShow. The tests either call Install alone, which is enough for the maps and
 * the button, or InstallWithWatch, which also announces the end of installation and so arms the
 * watch. Signals are then raised by hand, and the counter and the recorded calls show what the hub
 * made of them.
 */
#include "data/progression/InstanceManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/InstanceScreenSlots.h"
#include "data/progression/MinerManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

// Collects what the hub does to the outside: `screens` holds the slot calls in order, `changes`
// the number of ChangeShow notices.
class InstanceManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // Puts the managers the hub asks back to records in which no side mode is available, the
        // state each test starts from.
        OpenFuncManager::Instance().SwitchToCloudData();
        DebuffInstanceManager::Instance().SwitchToCloudData();
        ExpeditionInstanceManager::Instance().SwitchToCloudData();
        CharFragInstanceManager::Instance().SwitchToCloudData();
        MinerManager::Instance().SwitchToCloudData();
        InstanceScreenSlots::ShowScreen = [this](const std::string& path) { screens.push_back("show " + path); };
        InstanceScreenSlots::CloseAllScreens = [this] { screens.push_back("close all"); };
        Hub().ChangeShow.Add([this] { ++changes; });
    }
    void TearDown() override {
        // Uninstall drops the hub's subscriptions before the base fixture tears down. The slots
        // are static and their lambdas hold this fixture, so they must be emptied before it is
        // destroyed.
        Hub().Uninstall();
        InstanceScreenSlots::ShowScreen = nullptr;
        InstanceScreenSlots::CloseAllScreens = nullptr;
        EngineTest::TearDown();
    }
    static InstanceManager& Hub() { return InstanceManager::Instance(); }
    /// The registry's road: the hub installs, then the end of installation is announced.
    static void InstallWithWatch() {
        Hub().Install();
        DataManager::Instance().DataInstallEnd.Invoke();
    }
    static void Unlocked(int funcId) {
        // The id goes in at index 0, where OnOpenInstanceMsg reads it.
        MsgArgs args(MsgArgs::Array{funcId});
        MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &args);
    }
    std::vector<std::string> screens;
    int changes = 0;
};

TEST_F(InstanceManagerTest, NothingAvailableHidesTheButtonAndEachModeShowsIt) {
    Hub().Install();
    // Everything below rests on this: a debuff instance already unlocked would show the button by
    // itself.
    ASSERT_FALSE(DebuffInstanceManager::Instance().HasUnlock()) << "the sample has instance levels to build";
    EXPECT_FALSE(Hub().IsShowMainBtn());
    EXPECT_FALSE(Hub().IsRed());

    OpenFuncManager::Instance().UnlockFuncID(MinerManager::FUNC_ID);
    EXPECT_TRUE(Hub().IsShowMainBtn()) << "the miner's feature open";
    // Switching the record again takes the miner's unlock back, so the next check depends on the
    // fragment level alone.
    OpenFuncManager::Instance().SwitchToCloudData();
    EXPECT_FALSE(Hub().IsShowMainBtn());
    // The fragment mode is asked last in IsShowMainBtn, so a true answer here means the three
    // before it were asked and said no.
    CharFragInstanceManager::Instance().LevelList.emplace_back(1);
    EXPECT_TRUE(Hub().IsShowMainBtn()) << "a character-fragment level listed";
}

TEST_F(InstanceManagerTest, BothMapsHoldTheFourModesAndTheRedDotStopsAtTheFirstTrueTest) {
    Hub().Install();
    std::vector<int> ids;
    for (const auto& [id, test] : Hub().RedRefreshFuncDic) ids.push_back(id);
    // Registration order, which differs from InstanceIDArr (144, 134, 147, 137).
    EXPECT_EQ(ids, (std::vector<int>{144, 134, 137, 147}));
    std::vector<int> entries;
    for (const auto& [id, entry] : Hub().ShowPanelDic) entries.push_back(id);
    EXPECT_EQ(entries, ids);
    EXPECT_FALSE(Hub().RedRefreshFuncDic.at(134)()) << "the debuff row never shows a dot";
    EXPECT_FALSE(Hub().RedRefreshFuncDic.at(137)()) << "nor the expedition row";

    std::vector<int> asked;
    // Replaces each test with one that notes its id and is true only for 134. IsRed then asks 144,
    // gets false, asks 134, gets true and stops, so 137 and 147 never appear in `asked`. The
    // lambdas refer to a local of this test; the Uninstall below drops them while it still exists.
    for (auto& [id, test] : Hub().RedRefreshFuncDic)
        test = [&asked, id = id] {
            asked.push_back(id);
            return id == 134;
        };
    EXPECT_TRUE(Hub().IsRed());
    EXPECT_EQ(asked, (std::vector<int>{144, 134}));

    Hub().Uninstall();
    EXPECT_TRUE(Hub().RedRefreshFuncDic.empty());
    EXPECT_TRUE(Hub().ShowPanelDic.empty());
    EXPECT_FALSE(Hub().IsRed());
}

TEST_F(InstanceManagerTest, OnlyTheMinersUnlockOrAModeChangeFiresTheNoticeAndOnlyOnce) {
    struct Case {
        const char* name;
        void (*trigger)();
    };
    const Case cases[] = {
        {"miner unlocked", [] { Unlocked(MinerManager::FUNC_ID); }},
        {"debuff levels built", [] { DebuffInstanceManager::Instance().OnLevelDataChanged(); }},
        {"expedition map built", [] { ExpeditionInstanceManager::Instance().OnRefreshInstanceMap(); }},
        {"fragment levels built", [] { CharFragInstanceManager::Instance().OnLevelDataChanged(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs across cases, so each one starts it from zero.
        changes = 0;
        InstallWithWatch();
        // 133 is none of the hub's four ids, so the message arrives but must neither notify nor
        // disarm.
        Unlocked(133);
        EXPECT_EQ(changes, 0) << "another feature keeps the watch armed";
        c.trigger();
        EXPECT_EQ(changes, 1);
        // Raises all four signals, the one that just fired included; a single handler left behind
        // would push the count to 2.
        for (const Case& later : cases) later.trigger();
        EXPECT_EQ(changes, 1) << "every trigger is disarmed";
        // Takes the DataInstallEnd subscription away before the next case's Install adds it again.
        Hub().Uninstall();
    }
}

TEST_F(InstanceManagerTest, AnUninstalledHubNeitherArmsNorFires) {
    InstallWithWatch();
    Hub().Uninstall();
    // Two things are checked: this second announcement must not arm the watch again, and the
    // signals after it must not reach handlers left from the first arming.
    DataManager::Instance().DataInstallEnd.Invoke();
    Unlocked(MinerManager::FUNC_ID);
    DebuffInstanceManager::Instance().OnLevelDataChanged();
    EXPECT_EQ(changes, 0);
}

TEST_F(InstanceManagerTest, EntriesOpenTheirModesScreenAndTheExpeditionClosesEverythingFirst) {
    Hub().Install();
    // InstanceIDArr puts the expedition last, so its "close all" is expected after the three other
    // screens and directly before its own.
    for (int id : Hub().InstanceIDArr) Hub().ShowPanelDic.at(id)();
    EXPECT_EQ(screens, (std::vector<std::string>{
                           "show Prefabs/UI/Miner/Canvas_MinerMain",
                           "show Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceMain",
                           "show Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceMain",
                           "close all",
                           "show Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceMapMain",
                       }));
}

TEST_F(InstanceManagerTest, TheRecordOperationsAreNotSupported) {
    EXPECT_THROW(Hub().LoadRegister(), std::logic_error);
    EXPECT_THROW(Hub().GetData(), std::logic_error);
    EXPECT_THROW(Hub().SwitchToCloudData(), std::logic_error);
}

}  // namespace
