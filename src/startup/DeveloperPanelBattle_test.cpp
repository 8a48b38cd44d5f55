/*
 * Presses the developer panel's buttons by their labels and checks the effect on the game behind
 * them. One fixture sets the panel over a debuff battle and counts the EndGame messages; the other
 * launches the whole game and looks at the instance data, the SDK helper and the recorded Java
 * calls. Both need GUITest::IsGM() set and a frame stepped before the first press.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/platform/JavaBridge.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/BattleMsg.h"
#include "framework/GUITest.h"
#include "framework/MsgManager.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "startup/StartupTestKit.h"
#include "screens/instances/debuff/DebuffHubTest.h"
#include "screens/settings/DeveloperPanel.h"

namespace {

/// The developer panel over a running debuff battle.
class DeveloperPanelBattleTest : public DebuffHubTest {
protected:
    void SetUp() override {
        DebuffHubTest::SetUp();
        // A skip here leaves out the test body, but gtest still calls TearDown, which therefore
        // has to work without a panel or a battle.
        if (!ProjectStreamConfig::DeveloperPanelBuilt()) GTEST_SKIP() << "a build without the developer panel";
        DeveloperPanel::Install();
        engine::SceneObject::Create("GM")->AddComponent<GUITest>();
        MsgManager::Instance().Register(BattleMsg::EndGame, MsgManager::MsgDelegate::Make([this](MsgArgs*) { ++ends; }));
    }
    void TearDown() override {
        GUITest::Contents() = nullptr;
        SGameManager::Instance().Uninstall();
        DebuffHubTest::TearDown();
    }
    // The frame stepped after the press gives the panel its turn to answer, so callers can check
    // the result at once.
    static void Press(const std::string& label) {
        engine::ImmediateGui::Press(label);
        engine::Loop::Step(0.02);
    }
    int ends = 0;
};

TEST_F(DeveloperPanelBattleTest, KillAllEndsTheBattlesOfTheModesThatHaveItAndLeavesTheOthers) {
    GUITest::IsGM() = true;
    engine::Loop::Step(0.02);
    Press("更多...");
    Press("杀敌通关");
    Play(0.5);
    EXPECT_EQ(ends, 0) << "no battle runs";

    SGameManager& game = SGameManager::Instance();
    game.Install(BattleLevelData::CreateDebuffInstanceBattleLevelData(
                     std::make_shared<DebuffInstanceLevelData>(*Mode().GetLevelData(1))),
                 BattleTP::DebuffInstance);
    Play(0.5);
    ASSERT_TRUE(game.GameIsStart);
    // Just the type is changed while the same debuff battle keeps running, so the button's answer
    // can depend on nothing but CurBattleType. Were one of these types to end the battle, `ends`
    // would already be 1 here.
    for (BattleTP other : {BattleTP::Miner, BattleTP::SkillPreview}) {
        game.CurBattleType = other;
        Press("杀敌通关");
        Play(0.5);
        EXPECT_EQ(ends, 0) << static_cast<int>(other);
    }
    // With its real type back, the battle that outlasted the earlier presses must end, and must
    // report it exactly once.
    game.CurBattleType = BattleTP::DebuffInstance;
    Press("杀敌通关");
    Play(1);
    EXPECT_EQ(ends, 1);
}

/// The developer panel over the game started on the sample data, its "更多..." page open.
class DeveloperPanelGameTest : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        if (!ProjectStreamConfig::DeveloperPanelBuilt()) GTEST_SKIP() << "a build without the developer panel";
        Launch();
        engine::SceneObject::Create("GM")->AddComponent<GUITest>();
        GUITest::IsGM() = true;
        engine::Loop::Step(0.02);
    }
    void TearDown() override {
        // The flag is reached through the class and not the fixture, so it would stay set for the
        // tests that follow.
        GUITest::IsGM() = false;
        StartupTest::TearDown();
    }
    static void Press(const std::string& label) {
        engine::ImmediateGui::Press(label);
        engine::Loop::Step(0.02);
    }
    // Compares the method name alone; the arguments and the number of calls play no part.
    static bool BridgeCalled(const std::string& method) {
        const auto& calls = engine::JavaRecorder::Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const engine::JavaCall& c) { return c.method == method; });
    }
};

TEST_F(DeveloperPanelGameTest, TheInstanceRefreshesRenewTheDayOnlyWhereTheFeatureIsOpen) {
    DebuffInstanceManager& debuff = DebuffInstanceManager::Instance();
    CharFragInstanceManager& frag = CharFragInstanceManager::Instance();
    ExpeditionInstanceManager& expedition = ExpeditionInstanceManager::Instance();
    // A day half played in each instance.
    auto played = [&] {
        debuff.Data().levelDatas.clear();
        debuff.Data().refreshLevelEndTimeStamp = 0;
        frag.Data().BattleRoleDic = {{0, 1001}};
        frag.Data().IsLevelCmpDic = {{1, true}};
        expedition.Data().PathList = {"0_0", "1_0"};
    };
    MainLevelManager::Instance().LocalData()->currentStage = 100002;  // the debuff levels are drawn from it
    Press("更多...");
    // The closed pass has to come first, because UnlockFuncID is not undone between the passes.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open)
            for (int id : {DebuffInstanceManager::FUNC_ID, CharFragInstanceManager::FuncID, ExpeditionInstanceManager::FUNC_ID})
                OpenFuncManager::Instance().UnlockFuncID(id);
        played();
        Press("刷新小屋噩梦");
        Press("刷新小屋碎片");
        Press("刷新小屋远征");
        // The checks point in opposite directions because a refresh fills the debuff levels that
        // played() emptied, but empties the fragment records that played() filled. The expedition
        // path shrinks from its two entries to one. In the closed pass all of them keep what
        // played() set.
        EXPECT_EQ(debuff.Data().levelDatas.empty(), !open);
        EXPECT_EQ(debuff.Data().refreshLevelEndTimeStamp, open ? TimeTools::NextDay0() : 0);
        EXPECT_EQ(frag.Data().BattleRoleDic.empty(), open);
        EXPECT_EQ(frag.Data().IsLevelCmpDic.empty(), open);
        EXPECT_EQ(expedition.Data().PathList.size(), open ? 1u : 2u);
    }
}

TEST_F(DeveloperPanelGameTest, TheSdkCheatsSkipAdvertsCallTheCrashTestAndDeleteTheCloudSave) {
    SDKHelper& sdk = SDKHelper::Instance();
    ASSERT_FALSE(sdk.isJumpAD);
    Press("跳过广告");
    EXPECT_TRUE(sdk.isJumpAD);
    int answered = 0;
    bool watched = false;
    // No frame is stepped between this call and the checks, so the answer has to come from inside
    // LookVideo itself.
    sdk.LookVideo([&](bool ok) { ++answered, watched = ok; }, AD_Placement::MainBattleSuccessReward);
    EXPECT_EQ(answered, 1) << "at once, no advert shown";
    EXPECT_TRUE(watched);
    Press("跳过广告");
    EXPECT_FALSE(sdk.isJumpAD);

    // Without this the later EXPECT_FALSE would prove nothing, since saving might have been off
    // from the beginning.
    ASSERT_TRUE(LocalAndCloudMgr::Instance().CanSaveCloud());
    Press("清除云存档");
    EXPECT_FALSE(LocalAndCloudMgr::Instance().CanSaveCloud());
    EXPECT_TRUE(BridgeCalled("deleteCloudSave"));

    // The crash test sits behind this page, while the advert and cloud buttons above are pressed
    // without opening it.
    Press("更多...");
    Press("测试崩溃");
    EXPECT_TRUE(BridgeCalled("crashTest"));
}

}  // namespace
