#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/BattleMsg.h"
#include "framework/GUITest.h"
#include "framework/MsgManager.h"
#include "framework/ProjectStreamConfig.h"
#include "screens/instances/debuff/DebuffHubTest.h"
#include "screens/settings/DeveloperPanel.h"

namespace {

/// The developer panel over a running debuff battle.
class DeveloperPanelBattleTest : public DebuffHubTest {
protected:
    void SetUp() override {
        DebuffHubTest::SetUp();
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
    for (BattleTP other : {BattleTP::Miner, BattleTP::SkillPreview}) {
        game.CurBattleType = other;
        Press("杀敌通关");
        Play(0.5);
        EXPECT_EQ(ends, 0) << static_cast<int>(other);
    }
    game.CurBattleType = BattleTP::DebuffInstance;
    Press("杀敌通关");
    Play(1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
