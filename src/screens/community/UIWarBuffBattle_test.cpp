/*
 * Opens the pre-battle buff choice on sample wish-tree data and checks both its widgets and what
 * it sends out. The fixture writes a line into events for the SelectWarPreBuff message and for the
 * opener's action, so the tests can compare what was sent and when. Owned levels are set before
 * the screen is opened, since the offer depends on them.
 */
#include "screens/community/UIWarBuffBattle.h"

#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/modes/main/MainBattleHouseMgr.h"
#include "data/community/WishTreeManager.h"
#include "engine/core/Time.h"
#include "screens/community/CommunityScreenTest.h"

namespace {

using Lines = std::vector<std::string>;

// The sample pre-battle buffs: 1 (battle buff 3003 on the house), 2 (3004 on every role)
// and 3 (3005 on the enemies), levels 0 to 3.
class WarBuffBattleTest : public CommunityScreenTest {
protected:
    void SetUp() override {
        CommunityScreenTest::SetUp();
        WishTreeManager::Instance().SwitchToCloudData();
        // Argument 0 is the chosen block: ID is the buff, NUM its level and Index the battle buff.
        // Buff 3 at level 1 is therefore logged as "selected 3 level 1 buff 3005 false".
        MsgManager::Instance().Register(BattleMsg::SelectWarPreBuff, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            const DropBlock b = a->Get<DropBlock>(0);
            events.push_back("selected " + std::to_string(b.ID) + " level " + std::to_string(b.NUM) + " buff " +
                             std::to_string(b.Index) + (a->Get<bool>(1) ? " true" : " false"));
        }));
    }
    UIWarBuffBattle* OpenChoice() {
        return Open<UIWarBuffBattle>(UIWarBuffBattle::Path, {std::function<void()>([this] { events.push_back("start"); })});
    }
};

TEST_F(WarBuffBattleTest, TheChoicePausesTheBattleAndTakingAddsTheChosenBuffBeforeTheStart) {
    WishTreeManager::Instance().Data().PreWarBuffLevelDic = {{1, 2}, {3, 1}};
    UIWarBuffBattle* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "paused";
    ASSERT_EQ(choice->offered.size(), 2u);
    EXPECT_TRUE(Active(choice->exCom_PreWarBuffs[1]->recTrans.get()));
    // Two owned buffs fill widgets 0 and 1, so the third has nothing to show.
    EXPECT_FALSE(Active(choice->exCom_PreWarBuffs[2]->recTrans.get())) << "beyond the offer";
    EXPECT_TRUE(choice->exCom_PreWarBuffs[0]->toggle_self->isOn());
    EXPECT_FALSE(choice->exCom_PreWarBuffs[1]->toggle_self->isOn());
    EXPECT_EQ(choice->selected.ID, 1) << "the first by default";

    // Switching a toggle on is enough to change the selection; the take button only confirms it.
    choice->exCom_PreWarBuffs[1]->toggle_self->SetIsOn(true);
    EXPECT_EQ(choice->selected.ID, 3);
    choice->exObj_Get->button_self->onClick().Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "resumed";
    EXPECT_EQ(Only("selected"), (Lines{"selected 3 level 1 buff 3005 false"}));
    EXPECT_TRUE(Only("start").empty()) << "the battle starts once the screen has closed";
    Play(0.5);
    EXPECT_EQ(Only("start"), (Lines{"start"}));
    EXPECT_FALSE(choice->IsShowing());
}

TEST_F(WarBuffBattleTest, ReturningStillTakesTheFirstBuffAtItsCurrentLevel) {
    WishTreeManager::Instance().Data().PreWarBuffLevelDic = {{2, 1}};
    UIWarBuffBattle* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    UIManager::Instance().Close(UIWarBuffBattle::Path, false, false);
    // Raises buff 2 from level 1 to 2 between two openings, so the second must read the level
    // anew.
    WishTreeManager::Instance().BuildPreWarBuffLevelup(2);
    // Drops what the first opening logged, leaving only the second one's lines to compare.
    events.clear();
    choice = OpenChoice();
    choice->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_EQ(Only("selected"), (Lines{"selected 2 level 2 buff 3004 false"}));
    EXPECT_EQ(Only("start"), (Lines{"start"}));
}

}  // namespace
