/*
 * Plays whole draws on the wheel and fruit boards with a hand-stepped clock and checks where
 * results land and when the reveal opens. A test builds a tab, sets the currency held, presses a
 * draw button and then steps time. Results are credited within the press, so skipping or closing
 * the board later changes only what is shown. `zone` collects what the tab reports to its
 * container about the hit zone: true when a sequence starts, false once it is over.
 */
#include "screens/activities/ActivitySlotTab.h"

#include <gtest/gtest.h>

#include "screens/activities/SlotTabTest.h"

namespace {

// The lowest matching cell wins: 10 of 2001 stops at role cell 2 although later cells list it too.
// Id and count must both agree, which is why 49 of 100 finds nothing where 50 finds cell 0.
TEST_F(SlotTabTest, AResultFindsTheFirstCellShowingIt) {
    const ActivityGachaConfig& row = *ActivityGachaConfig::GetConfigByID(1);
    const struct {
        int id, count, cell;
        const char* why;
    } cases[] = {
        {100, 50, 0, "same id and count"},
        {100, 49, -1, "another count"},
        {9001, 1, 2, "a role card"},
        {2001, 10, 2, "the role's fragments worth one card, before the box and the stack that also list them"},
        {2002, 20, 3, "role 1002's card is worth 20 fragments"},
        {2003, 10, 5, "in the box at the same position"},
        {2004, 5, -1, "in the box with another count"},
        {50003, 1, -1, "a box cell matches only by its contents"},
    };
    for (const auto& c : cases) EXPECT_EQ(ActivitySlotTab::FindRewardIdx(row, c.id, c.count), c.cell) << c.why;
}

TEST_F(SlotTabTest, TheWheelLandsOnEachResultCountsTheHitsAndResetsBeforeTheReveal) {
    auto wheel = Make<ExComCombinationActivityWheelSlotTab>();
    Hold(Invitation, 10);
    wheel->OnClickGacha(1);
    EXPECT_EQ(zone, std::vector<bool>{true});
    // The peak has to be sampled while the board plays, since the counters are back at 0 by the
    // time the reveal opens.
    int most = 0;
    PlayToReveal(60, [&] { most = std::max(most, wheel->rewardItems[0]->gachaNum); });
    ASSERT_FALSE(NewRoleProbe::shown.empty());
    EXPECT_EQ(most, 7) << "seven coin stacks land on the coin cell";
    for (const auto& cell : wheel->rewardItems) EXPECT_EQ(cell->gachaNum, 0) << "reset before the reveal";
    EXPECT_EQ(wheel->rewardIdx, 0);
    EXPECT_NEAR(Angle(wheel->recTrans_Center.get()), 360 - 22.5f, 1e-3) << "resting on the last result's sector";
    EXPECT_TRUE(wheel->coGachaShowReward);
    EXPECT_FALSE(wheel->coGachaAnimation1) << "the blinker ends with the sequence";
}

TEST_F(SlotTabTest, TheWheelsLandingSpinsWholeTurnsToTheSector) {
    auto wheel = Make<ExComCombinationActivityWheelSlotTab>();
    // Cell 3 with five turns: half a sector is 22.5, three sectors of 45 make 135 and five turns
    // make 1800, so the wheel turns to -1957.5.
    EXPECT_FLOAT_EQ(wheel->SectorAngle(3, 5), -(22.5f + 135 + 1800));
    Hold(Invitation, 1);
    wheel->OnClickGacha(0);
    Play(1);
    EXPECT_TRUE(wheel->tween);
    Play(1.1);
    // Whole turns vanish in the remainder: -(22.5 + 90) + 3600 = 3487.5, which leaves 247.5. The
    // added 3600 is needed because fmod keeps the sign of its first argument.
    EXPECT_NEAR(Angle(wheel->recTrans_Center.get()), std::fmod(-(22.5f + 90) + 3600, 360.0f), 1e-3) << "cell 2, 9001";
    EXPECT_EQ(wheel->rewardItems[2]->gachaNum, 0) << "a single draw counts no hit";
    const double rest = PlayToReveal(3);
    EXPECT_LT(rest, 1.2) << "one landing's own second, no pause after it";
}

TEST_F(SlotTabTest, TheStopButtonSkipsToTheRevealOnce) {
    auto wheel = Make<ExComCombinationActivityWheelSlotTab>();
    Hold(Invitation, 10);
    wheel->OnClickGacha(1);
    Play(5);
    EXPECT_GT(wheel->rewardItems[2]->gachaNum + wheel->rewardItems[3]->gachaNum, 0);
    // The skip takes effect inside the call: counters and spin are checked before time moves
    // again, and only the reveal needs a further step.
    wheel->OnClickStopAni();
    for (const auto& cell : wheel->rewardItems) EXPECT_EQ(cell->gachaNum, 0);
    EXPECT_FALSE(wheel->tween);
    Play(0.1);
    ASSERT_EQ(NewRoleProbe::shown.size(), 1u);
    wheel->OnClickStopAni();
    Play(0.1);
    EXPECT_EQ(NewRoleProbe::shown.size(), 1u) << "ignored while the reveal runs";
    // Seven coin stacks of 50 make 350, the same sum as when the sequence runs to its end.
    EXPECT_EQ(Count(100), 350) << "everything was credited with the press";
}

TEST_F(SlotTabTest, ClosingTheContainerMidSequenceOpensNothingAndKeepsTheCredits) {
    auto wheel = Make<ExComCombinationActivityWheelSlotTab>();
    Hold(Invitation, 10);
    wheel->OnClickGacha(1);
    Play(3);
    wheel->CloseExCom();
    EXPECT_FALSE(wheel->coGachaAnimation2);
    EXPECT_FALSE(wheel->tween) << "the spin is killed with its sound";
    Play(5);
    EXPECT_TRUE(NewRoleProbe::shown.empty());
    EXPECT_EQ(Count(100), 350);
    EXPECT_EQ(zone, std::vector<bool>{true}) << "the callbacks are dropped";
}

TEST_F(SlotTabTest, AShortCurrencyOpensTheGiftPacksWhoseReturnRefreshesTheTab) {
    auto wheel = Make<ExComCombinationActivityWheelSlotTab>();
    int refreshed = 0;
    wheel->onRefreshed = [&] { ++refreshed; };
    Hold(Invitation, 0);
    wheel->OnClickGacha(0);
    EXPECT_EQ(Toast(), "招募令不足");
    auto* packs = dynamic_cast<UICombinationActivityPurchasePackagePopUP*>(UIManager::Instance().GetUIByName(GiftPackPath));
    ASSERT_NE(packs, nullptr);
    EXPECT_TRUE(packs->IsShowing());
    EXPECT_EQ(Gacha().gachaTotalCount, 0);
    // The currency arrives while the pop-up is still open, so the 1/1 read below shows that its
    // close redrew the cost.
    Hold(Invitation, 1);
    packs->OnClickExit();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(wheel->gachaButtons.text_Cost[0]->text(), "<color=#ffffff>1</color>/1");
}

TEST_F(SlotTabTest, TheFruitRunLapsThenStopsOnTheResult) {
    auto fruit = Make<ExComCombinationActivityFruitSlotTab>();
    // Starting on cell 14 gives the laps a known mark: each return to 14 is one whole lap.
    fruit->SetCurSelectRewardItem(14, false);
    Hold(Invitation, 1);
    fruit->OnClickGacha(0);
    // The first lap ends on 14 at about 1.4 s; the second, phase 1 with it, at 2 s.
    double back = -1;
    for (double t = 0.05; t < 2.5 && back < 0; t += 0.05) {
        engine::Loop::Step(0.05);
        // The 1.6 s floor skips the first lap's pass over 14 at about 1.4 s. If the second never
        // comes, `back` stays -1 and the lower bound below fails.
        if (t > 1.6 && fruit->curSelectRewardItem == 14) back = t;
    }
    EXPECT_GT(back, 1.9) << "two whole laps in two seconds";
    EXPECT_LT(back, 2.2);
    Play(3.1);
    // Cell 14 wraps to 0, so three cells on from it is cell 2; the extra lap does not change where
    // the run ends.
    EXPECT_EQ(fruit->curSelectRewardItem, 2) << "three cells and one lap on";
    EXPECT_TRUE(fruit->rewardItems[2]->recTrans_Select->gameObject()->IsActiveSelf());
}

TEST_F(SlotTabTest, TheFruitCellsFollowTheirHitLimitsAndRefreshThemAfterAReset) {
    const struct {
        const char* limits;
        int cell;
        int key;
        const char* why;
    } cases[] = {
        {"3001|1;50003|2", 4, 3001, "keyed by the item"},
        {"3001|1;50003|2", 8, 50003, "the box lists 10 of 2001"},
        {"50003|2;2001|3", 8, 2001, "a key of the item itself wins over a box"},
        {"3001|1", 0, -1, "no limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetPools("21;22;23;24", "1;2;3;1000", c.limits, "3001");
        // Emptied before the tab is built, so the log check below reads only the lines of this
        // case.
        engine::Console::ClearLines();
        auto fruit = Make<ExComCombinationActivityFruitSlotTab>();
        EXPECT_EQ(fruit->gachaHitLimitDropId[c.cell], c.key);
        EXPECT_EQ(fruit->rewardItems[c.cell]->recTrans_LeftNum->gameObject()->IsActiveSelf(), c.key > 0);
        // Keys naming items (3001, 2001) have no drop group, and that is no fault.
        for (const auto& line : engine::Console::Lines())
            EXPECT_EQ(line.text.find("DropItemConfig"), std::string::npos) << line.text;
    }

    // With a limit of one hit on 3001, a single ten-draw spends it and forces the reset that the
    // rest of the test follows.
    SetPools("21;22;23;24", "1;2;3;1000", "3001|1", "3001");
    auto fruit = Make<ExComCombinationActivityFruitSlotTab>();
    fruit->RefreshGacha();
    EXPECT_EQ(fruit->text_Pro1->text(), "100次内大奖");
    EXPECT_EQ(fruit->text_Pro2->text(), "100次内必得阿福");
    EXPECT_EQ(fruit->text_Pro3->text(), "重置100");
    EXPECT_EQ(fruit->text_Total->text(), "总次数:0");
    EXPECT_EQ(fruit->rewardItems[4]->text_LeftNum->text(), "剩余1");
    Hold(Invitation, 10);
    fruit->OnClickGacha(1);
    EXPECT_TRUE(fruit->isResetHitTimeLimit) << "the rune's one hit resets the limits";
    fruit->OnClickStopAni();
    // The reveal opens its screens one after another, so each close needs a step before the next
    // can show. The rare-item screen is closed only if it came up; the final list must follow.
    Play(0.1);
    LeaveNewRole();
    Play(0.1);
    LeaveNewRole();
    Play(0.1);
    if (auto* rare = Showing<UIRareItemGot>(UIRareItemGot::Path)) rare->OnClickExit();
    Play(0.1);
    auto* list = Showing<UICongratObtainingActivity>(UICongratObtainingActivity::Path);
    ASSERT_TRUE(list);
    // Forgets the report made by the press, so that what is read later comes from after the list
    // closed.
    zone.clear();
    list->OnClickExit();
    // The spent limit is shown first, 0 left, although the reset is already known; the fresh count
    // of 1 replaces it only after a second.
    EXPECT_EQ(fruit->rewardItems[4]->text_LeftNum->text(), "剩余0");
    EXPECT_EQ(fruit->text_Total->text(), "总次数:10");
    Play(1.1);
    EXPECT_EQ(fruit->rewardItems[4]->text_LeftNum->text(), "剩余1") << "refreshed a second later";
    EXPECT_TRUE(zone.empty()) << "the hit zone stays a little longer";
    Play(0.5);
    EXPECT_EQ(zone, std::vector<bool>{false});
    EXPECT_FALSE(fruit->coGachaShowReward);
}

}  // namespace
