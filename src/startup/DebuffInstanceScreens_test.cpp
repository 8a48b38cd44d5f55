/*
 * Runs a debuff battle at double speed, opens the debuff list from the HUD and follows the game's
 * time scale through it: 2 before, 0 while the list is open, 2 again once it has closed.
 */
#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"
#include "screens/battle/debuff/UIDebuffInstanceSceneHud.h"
#include "screens/instances/debuff/DebuffHubTest.h"
#include "screens/instances/debuff/UIDebuffInstanceBuffInfo.h"

namespace {

/// The debuff battle's HUD and the instance's own screens, registered as start-up does.
class DebuffInstanceScreensTest : public DebuffHubTest {
protected:
    void SetUp() override {
        DebuffScreenSlots::Regist();
        SetUpDebuff(false);
    }
};

TEST_F(DebuffInstanceScreensTest, TheHudsDebuffButtonPausesTheBattleUntilTheListClosesAtTheEarlierSpeed) {
    SGameManager& game = SGameManager::Instance();
    // The battle gets its own copy of level 1's data, so the record held by the mode is not the
    // object the battle works on.
    game.Install(BattleLevelData::CreateDebuffInstanceBattleLevelData(
                     std::make_shared<DebuffInstanceLevelData>(*Mode().GetLevelData(1))),
                 BattleTP::DebuffInstance);
    auto* hud =
        dynamic_cast<UIDebuffInstanceSceneHud*>(UIManager::Instance().GetUIByName(UIDebuffInstanceSceneHud::Path));
    ASSERT_TRUE(hud && hud->IsShowing() && hud->button_DebuffList);
    // A speed other than 1, so a close that merely put the scale back to 1 would fail the last
    // check.
    game.SetIdleGameTimeScale(2);

    hud->button_DebuffList->onClick().Invoke();
    auto* list =
        dynamic_cast<UIDebuffInstanceBuffInfo*>(UIManager::Instance().GetUIByName(UIDebuffInstanceBuffInfo::Path));
    ASSERT_TRUE(list && list->IsShowing());
    EXPECT_TRUE(list->isInBattle);
    ASSERT_TRUE(list->m_data);
    EXPECT_EQ(list->m_data->id, 1);
    EXPECT_EQ(list->debuffList->totalCount, 2);
    EXPECT_FLOAT_EQ(game.GameTimeScale(), 0);

    list->button_Return->onClick().Invoke();
    Play(0.5);  // the close tween runs on unscaled time
    EXPECT_FALSE(list->IsShowing());
    EXPECT_FLOAT_EQ(game.GameTimeScale(), 2);
    game.Uninstall();
}

}  // namespace
