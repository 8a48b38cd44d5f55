#include "screens/battle/UIMainScene.h"

#include <gtest/gtest.h>

#include "battle/BattlePlayerManager.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "framework/GameDriver.h"
#include "screens/battle/BattleScreensTestKit.h"

namespace skillbutton_test {
namespace {

class MainSkillBarTest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        BattlePlayerManager::Instance().CurBattlePlayerMgr = &MainBattlePlayerMgr::Instance();
        auto& list = MainBattlePlayerMgr::Instance().PlayerList;
        list.clear();
        for (int i = 0; i < 3; ++i) list.emplace_back(i == 0 ? role : MakeRole(2001 + i));
    }
    void TearDown() override {
        MainBattlePlayerMgr::Instance().PlayerList.clear();
        BattleScreensTest::TearDown();
    }
    static void SceneReady() { MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd); }
    static std::size_t Drivers() { return GameDriver::Instance()->UpdateEventHandler.Count(); }
};

TEST_F(MainSkillBarTest, BindsTheLineUpOnlyOnceTheSceneIsReady) {
    const std::size_t before = Drivers();
    UIMainScene* bar = Show<UIMainScene>();
    ASSERT_TRUE(bar);
    bar->OnShow({});
    EXPECT_EQ(Drivers(), before + 1);
    ASSERT_TRUE(bar->recTrans_ScrollView);
    EXPECT_FALSE(bar->recTrans_ScrollView->gameObject()->activeSelf());
    for (int i = 0; i < SkillButtonRow::ButtonCount; ++i) ASSERT_TRUE(bar->Button(i)) << i;

    SceneReady();
    EXPECT_TRUE(bar->recTrans_ScrollView->gameObject()->activeSelf());
    EXPECT_EQ(bar->playCount(), 3);
    EXPECT_EQ(bar->playerList().size(), 3u);
    for (int i = 3; i < SkillButtonRow::ButtonCount; ++i) EXPECT_EQ(bar->Button(i)->state, ExComSkill::Empty) << i;

    bar->skillRow->OnCast();
    EXPECT_FLOAT_EQ(bar->curTime(), 5);
    for (int i = 3; i < SkillButtonRow::ButtonCount; ++i) EXPECT_FALSE(bar->Button(i)->IsComCooling()) << i;
}

// The screen outlives its battle: once closed, a later battle's readiness (of any mode)
// must not bind it, and a new show listens once again.
TEST_F(MainSkillBarTest, AClosedBarIgnoresLaterBattlesAndAShowAfterCloseListensOnce) {
    const std::size_t before = Drivers();
    UIMainScene* bar = Show<UIMainScene>();
    ASSERT_TRUE(bar);
    SceneReady();
    Close<UIMainScene>();
    EXPECT_EQ(bar->playCount(), 0);
    EXPECT_EQ(Drivers(), before);
    SceneReady();
    EXPECT_EQ(bar->playCount(), 0);
    EXPECT_FALSE(bar->Button(0)->playerContr);

    ASSERT_EQ(Show<UIMainScene>(), bar);
    EXPECT_EQ(Drivers(), before + 1);
    SceneReady();
    EXPECT_EQ(bar->playCount(), 3);
    EXPECT_EQ(bar->Button(0)->_id, RoleId);
}

}  // namespace
}  // namespace skillbutton_test
