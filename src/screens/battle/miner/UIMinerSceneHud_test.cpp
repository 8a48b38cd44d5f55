/*
 * Checks the mining display in two ways: ExpBar as a pure function over a table of cases, and the
 * shown screen through a fixture that puts a ten-wave stage and a fresh run into the mode's
 * singletons. The wave and experience tests send battle messages by hand and read the texts back,
 * which shows what each message refreshes. The other screen tests cover the close-all calls and
 * the speed restored after the pause menu.
 */
#include "screens/battle/miner/UIMinerSceneHud.h"

#include <gtest/gtest.h>

#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "framework/Formula.h"
#include "engine/core/Time.h"
#include "screens/battle/BattleScreensTestKit.h"
#include "screens/battle/UISetIGM.h"
#include "screens/battle/miner/UIMinerScene.h"

namespace skillbutton_test {
namespace {

class MinerHudTest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        MinerSatageConfig stage;
        stage.ID = 2;
        stage.StageName = 602202;
        stage.MaxWave = 10;
        stage.AllExpList = {100, 250, 450};
        MinerGameMgr::Instance().CurMinerConfig = stage;
        // The mode shares this object, so a test that changes the experience or the choice count
        // through run is seen by the display at its next refresh.
        MinerGameMgr::Instance().battleData = run;
        MinerBattleEnemyMgr::Instance().CurWave = 0;
    }
    void TearDown() override {
        // Mode and enemy manager are singletons, so stage, run and wave are put back before the
        // base tears down.
        MinerGameMgr::Instance().CurMinerConfig.reset();
        MinerGameMgr::Instance().battleData.reset();
        MinerBattleEnemyMgr::Instance().CurWave = 0;
        BattleScreensTest::TearDown();
    }
    // A null ref yields a marker text, so an absent node fails the comparison instead of being
    // dereferenced.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<missing>"; }

    std::shared_ptr<MinerBattleData> run = std::make_shared<MinerBattleData>();
};

TEST(MinerHudExpBar, ShowsTheStepTowardsTheNextChoice) {
    const std::vector<int> thresholds{100, 250, 450};
    const struct {
        int exp, taken;
        UIMinerSceneHud::ExpProgress bar;
        float fill;
    } cases[] = {
        {180, 1, {80, 150, 2}, 80.0f / 150},
        {600, 3, {450, 450, 3}, 1},
        {120, 0, {120, 100, 1}, 1},  // a choice pending: above the target, full bar
        {0, 0, {0, 100, 1}, 0},
        {700, 5, {450, 450, 3}, 1},  // more choices than the stage lists now
    };
    // Fill is checked apart from the fields because it is computed from them: 80 of 150 is about
    // 0.53, while 120 of 100 is capped at 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exp << " after " << c.taken);
        const auto bar = UIMinerSceneHud::ExpBar(c.exp, c.taken, thresholds);
        EXPECT_EQ(bar, c.bar);
        EXPECT_FLOAT_EQ(bar.fill(), c.fill);
    }
    // With no thresholds the experience of 50 is dropped and the default 0 of 0, choice 1, comes
    // back.
    EXPECT_EQ(UIMinerSceneHud::ExpBar(50, 0, {}), UIMinerSceneHud::ExpProgress{});
}

TEST_F(MinerHudTest, TheWaveCounterAndCaptionFollowTheRunToItsLastWave) {
    // Set before the show, because OnShow reads the wave when it fills the counter.
    MinerBattleEnemyMgr::Instance().CurWave = 4;  // a continued run
    auto* hud = Show<UIMinerSceneHud>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(hud->text_NextwaveNum), "5");
    EXPECT_EQ(TextOf(hud->text_MaxwaveNum), "10");
    EXPECT_EQ(TextOf(hud->text_CurStage2), Formula::FormatLanguage(UIMinerSceneHud::WaveCaption, 5));
    EXPECT_EQ(TextOf(hud->text_CurStage), Formula::GetLanguage(602202));
    // Indexes 5 to 9 move the counter from 6 up to 10, the stage's last wave.
    for (int n = 5; n <= 9; ++n) Send(BattleMsg::CreateEnemyBicth, n);
    EXPECT_EQ(TextOf(hud->text_NextwaveNum), "10");
    const std::string caption = TextOf(hud->text_CurStage2);
    EXPECT_EQ(caption, Formula::FormatLanguage(UIMinerSceneHud::WaveCaption, 10));
    // Index 10 equals the wave count, so the handler returns before it touches counter or caption.
    Send(BattleMsg::CreateEnemyBicth, 10);
    EXPECT_EQ(TextOf(hud->text_NextwaveNum), "10") << "the move past the last wave";
    EXPECT_EQ(TextOf(hud->text_CurStage2), caption);
}

TEST_F(MinerHudTest, TheExperienceBarFollowsKillsAndChoices) {
    run->CurExp = 180;
    run->SeletectBuffCount = 1;
    auto* hud = Show<UIMinerSceneHud>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(hud->text_TargetExp), "80/150");
    EXPECT_EQ(TextOf(hud->text_CurBuffNum), "2");
    // 260 passes the second threshold, 250, but that choice is not counted yet: 260 - 100 = 160
    // against 250 - 100 = 150.
    run->CurExp = 260;
    Send(BattleMsg::EnemyDie, std::any());
    EXPECT_EQ(TextOf(hud->text_TargetExp), "160/150");
    // With two choices the step starts at 250: 260 - 250 = 10 of 450 - 250 = 200. No kill is sent,
    // so the new text comes from the choice message alone.
    run->SeletectBuffCount = 2;
    MsgManager::Instance().Broadcast(BattleMsg::MinerSelectedBuff);
    EXPECT_EQ(TextOf(hud->text_TargetExp), "10/200");
    EXPECT_EQ(TextOf(hud->text_CurBuffNum), "3");
    Close<UIMinerSceneHud>();
    // A handler still registered would turn the text into 50/200.
    run->CurExp = 300;
    Send(BattleMsg::EnemyDie, std::any());
    EXPECT_EQ(TextOf(hud->text_TargetExp), "10/200") << "closed: no longer listening";
}

TEST_F(MinerHudTest, BothScreensOutlastACloseAllThatIsNotForcedAndTheBarHasSixButtons) {
    auto* hud = Show<UIMinerSceneHud>();
    auto* bar = Show<UIMinerScene>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->skillRow, nullptr);
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i) EXPECT_NE(bar->skillRow->buttons[i], nullptr) << i;
    // Both screens set the Fix flag, which keeps them open here; the forced call below closes them
    // regardless.
    UIManager::Instance().CloseAll(false);
    EXPECT_TRUE(hud->IsShowing());
    EXPECT_TRUE(bar->IsShowing());
    UIManager::Instance().CloseAll(true);
    EXPECT_FALSE(hud->IsShowing());
    EXPECT_FALSE(bar->IsShowing());
}

TEST_F(MinerHudTest, TheSettingsButtonOpensThePauseMenuOverTheRun) {
    auto* hud = Show<UIMinerSceneHud>();
    ASSERT_TRUE(hud && hud->button_Setting);
    // A speed other than 1 tells a restored time scale from a plain reset.
    Game().SetIdleGameTimeScale(1.5f);
    hud->button_Setting->onClick().Invoke();
    auto* menu = dynamic_cast<UISetIGM*>(UIManager::Instance().GetUIByName(UISetIGM::Path));
    ASSERT_TRUE(menu && menu->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Called directly and not through the UI manager, so the check rests on the menu's own close
    // handler.
    menu->OnClose();
    EXPECT_EQ(engine::Time::timeScale(), 1.5f) << "the run's speed, not 1";
}

}  // namespace
}  // namespace skillbutton_test
