// The victory and defeat screens of the debuff instance over their sample templates.
#include <gtest/gtest.h>

#include "screens/battle/debuff/DebuffResultTest.h"

namespace {

// The cases win levels 1 and 2 in turn, because a level is booked once and only after the one
// before it. Both start from 7 coins and 3 of the bonus item, so each row shows one bonus at work
// while the other adds nothing.
TEST_F(DebuffResultTest, AWinBooksTheLevelAndPaysItsRewardWithTheBonusesOnACopy) {
    const struct {
        float coinRate;
        bool debuffBuff;
        int coins, bonusItem;
    } cases[] = {
        {0.5f, false, 11, 3},  // 3.5 goes to the even 4
        {0, true, 7, 5},       // 2.7 truncates to 2
    };
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(level);
        if (c.debuffBuff) BuffManager::Instance().AddComBuff(1);
        const std::int64_t coinsBefore = Items().Item(ItemManager::COIN);
        UIDebuffInstanceResultSuccess* screen = Win(level, 0, c.coinRate);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(Mode().GetLevelData(level)->isComplete);
        EXPECT_EQ(*screen->rewardDict.TryGet(ItemManager::COIN), c.coins);
        EXPECT_EQ(*screen->rewardDict.TryGet(UIDebuffInstanceResultSuccess::DebuffBonusItem), c.bonusItem);
        // The screen's dictionary already holds the raised amount here, so an unchanged 7 proves
        // that the bonus went into a copy.
        EXPECT_EQ(*screen->levelData->RewardDic().TryGet(ItemManager::COIN), 7) << "the level's reward stays";
        EXPECT_EQ(Items().Item(ItemManager::COIN) - coinsBefore, c.coins);
        EXPECT_FALSE(screen->text_ExtraCoin->gameObject()->IsActiveSelf()) << "no coins picked up";
        const std::string id = std::to_string(level);
        const std::string source = " DebuffInstanceBattleSuccessLevel";
        // Comparing the whole list fixes the order too: the items are reported as they are
        // credited, and the level's own report closes the show.
        EXPECT_EQ(dots, (std::vector<std::string>{"GetItem 100 " + std::to_string(c.coins) + source,
                                                  "GetItem 108 " + std::to_string(c.bonusItem) + source,
                                                  "DebuffInstanceBattleSuccessLevel " + id}));
        EXPECT_EQ(messages.front(), "HUDState 4 false 100 103 101 106");
        CloseWin();
        ++level;
    }
    // Level 3 pays 5 coins, so half of them is 2.5. Together with the 3.5 above this tells
    // rounding to even from rounding halves up, which would give 8 here.
    EXPECT_EQ(*Win(3, 0, 0.5f)->rewardDict.TryGet(ItemManager::COIN), 7) << "2.5 goes to the even 2";
}

// The picked-up coins and the reward are two separate credits of the same item: 8 for the five
// coins, then 7 + 4 = 11 from the level. CreditExtraCoin runs before AddResouce, hence the order
// of the reports.
TEST_F(DebuffResultTest, CoinsPickedUpArePaidWithTheBonusAndReportedFirst) {
    const std::int64_t before = Items().Item(ItemManager::COIN);
    UIDebuffInstanceResultSuccess* screen = Win(1, 5, 0.5f);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->extraCoin, 8) << "1.5 x 5 = 7.5 goes to the even 8";
    EXPECT_TRUE(screen->text_ExtraCoin->gameObject()->IsActiveSelf());
    EXPECT_EQ(screen->text_ExtraCoin->text(), "8");
    EXPECT_EQ(Items().Item(ItemManager::COIN) - before, 8 + 11);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front(), "GetItem 100 8 DebuffInstanceBattleSuccessLevel");
    EXPECT_EQ(dots.back(), "DebuffInstanceBattleSuccessLevel 1");
}

// Covers two refusals, a level out of order and a level won before. Each battle carries five
// picked-up coins at a rate of 0.5, so an unchanged balance shows that these are withheld along
// with the reward.
TEST_F(DebuffResultTest, AWinTheLevelsDoNotBookPaysNothing) {
    struct Case {
        const char* what;
        int level;
        bool firstWon;
    } cases[] = {
        {"the level before it is not won", 2, false},
        {"already won", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in both cases, since the first needs level 1 open to put level 2 out of order and
        // the second needs it won.
        Mode().Data().levelDatas[0].isComplete = c.firstWon;
        const std::int64_t before = Items().Item(ItemManager::COIN);
        UIDebuffInstanceResultSuccess* screen = Win(c.level, 5, 0.5f);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->rewardDict.empty());
        EXPECT_EQ(Items().Item(ItemManager::COIN), before);
        EXPECT_TRUE(Dots("GetItem").empty());
        EXPECT_TRUE(Logged("UIDebuffInstanceResultSuccess: level " + std::to_string(c.level) +
                           " was not booked; nothing credited"));
        CloseWin();
    }
    EXPECT_FALSE(Mode().GetLevelData(2)->isComplete);
}

TEST_F(DebuffResultTest, SureFliesTheCoinsAndLeavesForTheHubAfterTheBurstOrAtOnce) {
    UIManager::Instance().Show(ResultScreenParts::HudPath);
    UIDebuffInstanceResultSuccess* screen = Win(1);
    ASSERT_TRUE(screen);
    // Drops what showing the screen reported, so the comparison below sees the click's report
    // alone.
    dots.clear();
    screen->OnClickSure();
    // The count is 1 even with nothing to fly, as the refused win below shows, so the coins
    // account for one of these two.
    EXPECT_EQ(screen->FlyNum, 2) << "the coins fly; item 108 has no slot on the top bar";
    EXPECT_EQ(dots, std::vector<std::string>{"DebuffInstanceBattleSuccessReward 1"});
    EXPECT_FALSE(screen->button_Sure->interactable());
    // The screen is still up after 1.3 seconds and gone after 1.7, which places the exit between
    // the two.
    Play(1.3);
    EXPECT_TRUE(ResultMessages::Showing(UIDebuffInstanceResultSuccess::Path));
    Play(0.4);
    EXPECT_FALSE(ResultMessages::Showing(UIDebuffInstanceResultSuccess::Path));
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5");

    // A win that booked nothing has nothing to fly.
    screen = Win(1);
    screen->OnClickSure();
    EXPECT_EQ(screen->FlyNum, 1);
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5") << "the exit comes at once";
}

// Runs the four exits of the defeat screen through one table of member pointers, each with the tab
// its button must name. A fresh battle on level 1 is lost for each, and the level and the coins
// are checked once after the last.
TEST_F(DebuffResultTest, ADefeatBooksNothingAndEachButtonLeadsHomeToItsTab) {
    struct Case {
        void (UIDebuffInstanceResultFail::*click)();
        int tab;
    } cases[] = {{&UIDebuffInstanceResultFail::OnClickSure, 5},
                 {&UIDebuffInstanceResultFail::OnClickBuild, 1},
                 {&UIDebuffInstanceResultFail::OnClickChar, 3},
                 {&UIDebuffInstanceResultFail::OnClickShop, 4}};
    const std::int64_t coins = Items().Item(ItemManager::COIN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The shop case has to stay last: the function is unlocked during the loop, and the cases
        // before it expect the shop button to be hidden.
        if (c.tab == 4) OpenFuncManager::Instance().UnlockFuncID(UIDebuffInstanceResultFail::shopFuncID);
        Game().battleLevelData = Battle(1);
        // The mode's own defeat handler opens the screen, so the test fetches it by path instead
        // of showing it itself.
        BattleLevelDataDefaults::DebuffInstanceOnFail(*Game().battleLevelData);
        auto* screen = dynamic_cast<UIDebuffInstanceResultFail*>(
            UIManager::Instance().GetUIByName(UIDebuffInstanceResultFail::Path));
        ASSERT_TRUE(screen && screen->IsShowing());
        EXPECT_EQ(screen->exitButton_Shop->gameObject()->IsActiveSelf(), c.tab == 4);
        // Forgets the messages sent up to the defeat, leaving those of the click: first the top
        // bar's state, then the switch of tab.
        messages.clear();
        (screen->*c.click)();
        EXPECT_FALSE(ResultMessages::Showing(UIDebuffInstanceResultFail::Path));
        EXPECT_EQ(messages, (std::vector<std::string>{"HUDState 4 false 100 103 101 106",
                                                      "MainMenuBtnsSwith " + std::to_string(c.tab)}));
    }
    EXPECT_FALSE(Mode().GetLevelData(1)->isComplete);
    EXPECT_EQ(Items().Item(ItemManager::COIN), coins);
}

}  // namespace
