/*
 * Checks the turntable screen against the fixture's tables: the buttons for the day's counts, the
 * amounts on the areas, the wheel's motion and landing angle, a reward left pending by a closed
 * screen, the reported events and the rank-up texts. Because each draw gives area 3, the expected
 * coins, events and landing angle can be exact numbers.
 */
#include "screens/community/UIBuild_Turntable.h"

#include <gtest/gtest.h>

#include "screens/community/UIBuild_TurntableTest.h"

namespace {

using namespace NuvoFramework::UI::Base;

TEST_F(UIBuild_TurntableTest, TheButtonsFollowTheDaysSpinsLeft) {
    struct Case {
        int free;
        int paid;
        bool freeShown;
        bool paidShown;
        bool paidEnabled;
        bool noneLeft;
        bool leftVideo;
    };
    // With neither kind of spin left, the paid buttons are still shown but cannot be used.
    const Case cases[] = {
        {3, 3, true, false, true, false, false},
        {0, 2, false, true, true, false, true},
        {0, 0, false, true, false, true, false},
    };
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.paid) + " paid");
        Data().FreeCount = c.free;
        Data().ViedeoCount = c.paid;
        screen->Refresh();
        EXPECT_EQ(On(screen->button_Free), c.freeShown);
        EXPECT_EQ(On(screen->text_LeftFree), c.freeShown);
        if (c.freeShown) {
            EXPECT_EQ(TextOf(screen->text_LeftFree), std::to_string(c.free) + "/3");
        }
        EXPECT_EQ(On(screen->exCom_VideoBtn->recTrans), c.paidShown);
        EXPECT_EQ(On(screen->exCom_DiamondBtn->recTrans), c.paidShown);
        EXPECT_EQ(Usable(*screen->exCom_VideoBtn), c.paidEnabled);
        EXPECT_EQ(Usable(*screen->exCom_DiamondBtn), c.paidEnabled);
        EXPECT_EQ(On(screen->recTrans_NoneLeft), c.noneLeft);
        EXPECT_EQ(On(screen->text_LeftVideo), c.leftVideo);
    }
    Take();
    // The last case left 0 free and 0 paid spins, so the click is refused before any diamonds are
    // taken.
    screen->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_EQ(Count(ItemIds::Diamond), 1000) << "no spin left to pay for";
    EXPECT_FALSE(screen->isTurning);
}

TEST_F(UIBuild_TurntableTest, TheAreasShowTheirRewardAtTheLevelDoubledForTheDaysDoubledAreas) {
    // Marks area 3 as doubled before the screen opens, since the amounts are drawn on opening.
    Data().MainLevelAdd = {3};
    auto* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf(screen->text_Num), "150%");
    EXPECT_EQ(TextOf(screen->text_Num1Add), "200%");
    // The third slot holds ID 3 and shows (100 + 50 × 1.5) × 2 = 350. Area 1 is not doubled and
    // shows 5 + 2 × 1.5 = 8.
    ExComTurntableArea& three = *screen->areas[2];
    EXPECT_EQ(three.id, 3);
    EXPECT_EQ(TextOf(three.text_Num), "×350");
    EXPECT_TRUE(On(three.recTrans_Double));
    EXPECT_EQ(TextOf(screen->areas[0]->text_Num), "×8");
    EXPECT_FALSE(On(screen->areas[0]->recTrans_Double));
}

TEST_F(UIBuild_TurntableTest, AFreeSpinIsSavedBeforeTheWheelMovesAndLandsExactlyOnItsArea) {
    // Equal limits fix the extra turns at 3, which makes the distance exact.
    CommonData::Instance->TurntableMinEmptyTurn = 3;
    CommonData::Instance->TurntableMaxEmptyTurn = 3;
    auto* screen = Open();
    ASSERT_TRUE(screen);
    // A start away from 0 proves that the distance allows for the wheel's current angle.
    screen->recTrans_Turntable->SetLocalEulerAngles({0, 0, 30});
    Take();
    Tap(screen->button_Free);
    EXPECT_EQ(Data().LastTurnArea, 3) << "saved before the first frame";
    EXPECT_EQ(Data().LastTurnRewardDouble, 1);
    EXPECT_EQ(Data().FreeCount, 2);
    // Area 3, not a paid spin, 2 free spins left after this one, no double.
    EXPECT_EQ(Dots(), Lines{Dot("TurntableRun", {3, 0, 2, 1})});
    EXPECT_EQ(Only("msg 162"), Lines{"msg 162 18000"});
    // 3 × 360 + 30 - 120 = 990. The lines after it use the top speed of 720, a speed-up share of
    // 0.2 and a slow-down share of 0.3.
    EXPECT_FLOAT_EQ(screen->targetAngle, 990);
    EXPECT_FLOAT_EQ(screen->acceleration, 720.0f * 720 / (2 * 990 * 0.2f));
    EXPECT_FLOAT_EQ(screen->deceleration, 720.0f * 720 / (2 * 990 * 0.3f));
    EXPECT_FLOAT_EQ(screen->slowFrom, 990 * 0.7f);
    EXPECT_FALSE(screen->button_Free->interactable());
    EXPECT_FALSE(screen->levelup->moneyBtn->button_self->interactable());
    float slowest = 1e9f;
    Spin(screen, &slowest);
    ASSERT_FALSE(screen->isTurning);
    EXPECT_GE(slowest, UIBuild_Turntable::MinSpeed);
    // 30 - 990 = -960 points the same way as 120. The added 360 makes a z between -360 and 0
    // positive before the remainder is taken.
    EXPECT_NEAR(std::fmod(WheelZ(screen) + 360, 360.0f), 120, 0.05);
    EXPECT_EQ(screen->turnedAngle, 0);
    auto* award = Award();
    ASSERT_TRUE(award) << "the reward is offered where the wheel stops";
    EXPECT_EQ(award->ad_Placement, AD_Placement::TurntableDuobleReward);
    Take();
    const std::int64_t coins = Count(ItemIds::Coin);
    award->OnClickOneGet();
    SettleAwards();
    EXPECT_EQ(Count(ItemIds::Coin) - coins, 175);
    EXPECT_EQ(Data().LastTurnArea, -1);
    const Lines dots = Dots();
    // Area, double and claim way; the plain claim reports Normal, which is 1.
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot("TurntableRewardGet", {3, 1, 1})), dots.end());
    EXPECT_TRUE(screen->button_Free->interactable());
}

TEST_F(UIBuild_TurntableTest, ExtraTurnsAreDrawnInTheConfiguredRange) {
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 40; ++i) {
        const float z = std::fmod(WheelZ(screen), 360.0f);
        // Calling Turn directly takes nothing from the day's 3 free spins, so 40 draws are
        // possible. No frame runs in between, so the wheel stays where it is.
        screen->Turn();
        // Solves Turn's distance formula for the extra turns: from angle 0, a distance of 2760
        // gives (2760 + 120) / 360 = 8.
        const float extra = (screen->targetAngle - (z - 120)) / 360;
        EXPECT_NEAR(extra, std::round(extra), 1e-3);
        EXPECT_GE(std::lround(extra), 8);
        EXPECT_LE(std::lround(extra), 15);
        screen->isTurning = false;
    }
}

TEST_F(UIBuild_TurntableTest, ARewardLeftMidSpinIsOfferedAgainOnOpeningWithItsDouble) {
    Data().MainLevelAdd = {3};
    auto* screen = Open();
    ASSERT_TRUE(screen);
    Tap(screen->button_Free);
    // At a top speed of 720 the wheel covers about 144 degrees at most in this time, with several
    // whole turns still ahead, so the screen closes in mid-spin.
    Play(0.2);
    ASSERT_TRUE(screen->isTurning);
    UIManager::Instance().Close(UIBuild_Turntable::Path, false, false);
    Play(0.5);
    EXPECT_EQ(Data().LastTurnArea, 3);
    Wheel().RefreshDay();  // a new day does not take the double away
    EXPECT_EQ(Data().LastTurnRewardDouble, 2);

    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isTurning);
    auto* award = Award();
    ASSERT_TRUE(award) << "offered before any new spin";
    EXPECT_FALSE(screen->button_Free->interactable());
    Take();
    const std::int64_t coins = Count(ItemIds::Coin);
    award->OnLookEnd(true, {});
    SettleAwards();
    EXPECT_EQ(Count(ItemIds::Coin) - coins, 700) << "175, doubled when drawn, doubled again by the advert";
    EXPECT_EQ(Data().LastTurnArea, -1);
    const Lines dots = Dots();
    // The double of 2 comes from the record; the way is 1 because claimWay keeps its value while
    // the screen is closed and opened again.
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot("TurntableRewardGet", {3, 2, 1})), dots.end())
        << "the free spin's way";
}

TEST_F(UIBuild_TurntableTest, AnOfferWithoutASpinOnThisScreenReportsWayZeroAndPaidSpinsReportTheirs) {
    // The pending reward is written straight into the record, so no spin has set claimWay and it
    // is still 0.
    Data().LastTurnArea = 3;
    Data().LastTurnRewardDouble = 1;
    Open();
    auto* award = Award();
    ASSERT_TRUE(award);
    Take();
    award->OnLookEnd(true, {});
    SettleAwards();
    Lines dots = Dots();
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot("TurntableRewardGet", {3, 1, 0})), dots.end());

    // CanPay refuses a paid spin while a free one is left, so the free count has to be 0 here.
    Data().FreeCount = 0;
    Data().ViedeoCount = 2;
    auto* screen = Open();
    ASSERT_TRUE(screen);
    screen->Refresh();
    Take();
    screen->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_EQ(Count(ItemIds::Diamond), 900);
    EXPECT_EQ(Data().ViedeoCount, 1);
    // Turn reports the run before OnDiamondPaid reports the cost. The run reads area 3, paid, 1
    // paid spin left, no double.
    EXPECT_EQ(Dots(), (Lines{Dot("TurntableRun", {3, 1, 1, 1}),
                             R"(dot DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"TurnTable"})"}));
    EXPECT_TRUE(Only("msg 162").empty()) << "a paid spin leaves the red dot alone";
    // isTurning makes CanPay false, so the other paid button cannot use the last spin.
    screen->exCom_VideoBtn->OnClick();
    EXPECT_EQ(Data().ViedeoCount, 1) << "no second spin while the wheel turns";
    Spin(screen);
    ASSERT_TRUE(Award());
    Take();
    Award()->OnLookEnd(true, {});
    SettleAwards();
    dots = Dots();
    // Way 3 is Diamond: the claim with an advert reports how the spin was paid for, not how the
    // reward was claimed.
    EXPECT_NE(std::find(dots.begin(), dots.end(), Dot("TurntableRewardGet", {3, 1, 3})), dots.end());
}

TEST_F(UIBuild_TurntableTest, TheRankUpPopUpShowsTheFactorBeforeAndNow) {
    // The record already holds the new level when the pop-up opens, so level 1 supplies the left
    // text and level 2 the right one.
    Record().BuildLevelDic[18000] = 2;
    auto* pop = dynamic_cast<UIBuild_TurntableRankUp*>(UIManager::Instance().Show(UIBuild_TurntableRankUp::Path));
    ASSERT_TRUE(pop);
    EXPECT_EQ(TextOf(pop->text_Num), "150%");
    EXPECT_EQ(TextOf(pop->text_Num1Add), "200%");
    EXPECT_EQ(pop->Flag(), UIFlag::Fix);
}

}  // namespace
