/*
 * Checks the ladder from opening to closing: which card may be claimed, what a claim pays, how far
 * the line fills and what runs on exit. Each test sets claims and progress first, opens the
 * screen, then compares cards and points with that data. Card numbers count from 0, so card 2 is
 * task 3003.
 */
#include "screens/menu/UIBonusTask.h"

#include <gtest/gtest.h>

#include "screens/menu/UIBonusTaskTest.h"

namespace {

TEST_F(UIBonusTaskTest, CardsWaitForEveryEarlierClaimAndShowTheirOvershoot) {
    // Two claims make card 2 the next in line. Card 3 is past its target but must wait, and card 4
    // is still running.
    SetClaimed(2);
    SetBonus(2, 10);
    SetBonus(3, 12);
    SetBonus(4, 4);
    UIBonusTask* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->minCount, 7);
    struct Case {
        int card;
        const char* state;
        const char* progress;
        bool point;
    };
    // A claimed card reads 10/10 although its stored progress is now the claimed mark. Card 3 has
    // 12 of 10 and still stays in _State1, because card 2 comes first. Points light for claimed
    // cards alone, not for claimable ones.
    for (const Case& c : {Case{0, "_State3", "10/10", true}, Case{1, "_State3", "10/10", true},
                          Case{2, "_State2", "10/10", false}, Case{3, "_State1", "12/10", false},
                          Case{4, "_State1", "4/10", false}}) {
        SCOPED_TRACE(c.card);
        EXPECT_STREQ(State(Card(ui, c.card)), c.state);
        EXPECT_EQ(Card(ui, c.card)->parts.text_TaskProgress->text(), c.progress);
        EXPECT_EQ(On(ui, c.card), c.point);
    }
    EXPECT_FALSE(Card(ui, 0)->button_self->interactable());
    // A waiting card keeps its button active, so it is OnClick that has to turn the tap away, as
    // the last step of this test checks.
    EXPECT_TRUE(Card(ui, 3)->button_self->interactable());
    EXPECT_EQ(Card(ui, 3)->parts.slider_Progress->value(), 10) << "the bar stops at its maximum";
    EXPECT_EQ(Card(ui, 0)->parts.text_RewardNum->text(), "5");
    EXPECT_EQ(Card(ui, 6)->parts.text_RewardNum->text(), "") << "the role card has no count";
    EXPECT_EQ(Card(ui, 6)->roleID, 1001);
    EXPECT_EQ(std::count(langSprites.begin(), langSprites.end(), "Img_BonusTask002"), 1);
    EXPECT_EQ(std::count(langSprites.begin(), langSprites.end(), "Daily_icon_take1"), 2);

    // Card 3 ignores taps until card 2 is claimed.
    Card(ui, 3)->OnClick();
    EXPECT_EQ(Count(100), 0);
    EXPECT_EQ(Tasks().BonusTaskGetPro, 2);
}

TEST_F(UIBonusTaskTest, AClaimPaysAndMarksInOneStepAndMovesTheLadderOn) {
    SetClaimed(2);
    SetBonus(2, 10);
    SetBonus(3, 12);
    UIBonusTask* ui = Open();
    // The fill after two claims is kept as the baseline that the third claim must exceed.
    const float lineAt1 = Fill(ui);
    ASSERT_TRUE(Card(ui, 2)->button_self->Press());
    // The second call must change nothing: the coins end at 5, not 10, and the counter at 3, not
    // 4.
    Card(ui, 2)->OnClick();  // a tap already queued
    // Credited with the mark, before the reward pop-up closes.
    EXPECT_EQ(Count(100), 5);
    EXPECT_EQ(Tasks().BonusTaskGetPro, 3);
    EXPECT_EQ(Tasks().BonusTaskDic[3003].CurPro, TaskData::Claimed);
    EXPECT_STREQ(State(Card(ui, 2)), "_State3");
    EXPECT_STREQ(State(Card(ui, 3)), "_State2");
    EXPECT_TRUE(On(ui, 2));
    EXPECT_GT(Fill(ui), lineAt1);
    // The line ends at the point of the last claimed card: its distance along y divided by the
    // line's height. The absolute value makes the sign of y irrelevant.
    const float depth = std::abs(ui->exCom_BonusTaskPointArray[2]->recTrans->anchorPosition().y);
    EXPECT_FLOAT_EQ(Fill(ui), depth / ui->recTrans_Prograss->rect().height);
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 5) << "the pop-up only shows the reward";
    // One record for two taps shows that the repeated tap is not reported either.
    EXPECT_EQ(Dots("BonusTaskGet").size(), 1u);
}

TEST_F(UIBonusTaskTest, TheLineIsEmptyBeforeTheFirstClaimAndFullAfterTheLast) {
    UIBonusTask* ui = Open();
    EXPECT_EQ(Fill(ui), 0);
    // SetClaimed sends no message, so the screen is closed and opened again to read the seven
    // claims.
    UIManager::Instance().Close(UIBonusTask::Path, false, false);
    SetClaimed(7);
    ui = Open();
    EXPECT_EQ(Fill(ui), 1);
}

TEST_F(UIBonusTaskTest, FewerRowsFillOnlyTheirCards) {
    // Two rows replace the seven, while the task data keeps all seven entries, so the count has to
    // come from the table. Here minCount is 2, the smaller of 2 rows and 7 cards, and a card
    // without a row keeps idx -1.
    BonusTaskConfig::SetString("h\nh\nh\n3001,5,0,-1,-1,-1,10,1,100,5\n3002,5,0,-1,-1,-1,10,1,100,5\n");
    UIBonusTask* ui = Open();
    EXPECT_EQ(ui->minCount, 2);
    EXPECT_EQ(Card(ui, 1)->idx, 1);
    EXPECT_EQ(Card(ui, 2)->idx, -1);
}

TEST_F(UIBonusTaskTest, TheChainsActionRunsOnceOnCloseAndAPlainExitOpensTheAchievements) {
    int ran = 0;
    // The action travels as a show argument and counts its runs through the reference to ran.
    UIBonusTask* ui = Open({std::function<void()>([&] { ++ran; })});
    ui->OnClickExit();
    Play(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Showing<UIAchievement>(UIAchievement::Path)) << "the chain goes on instead";
    EXPECT_FALSE(FuncRecordManager::Instance().IsOneOpenFunc("BonusTask")) << "recorded as opened today";
    // Shown again from the home page: no action, and achievements still locked.
    ui = Open();
    ui->OnClickExit();
    Play(0.5);
    // Still 1: the action of the first showing must not carry over to a showing without one.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Showing<UIAchievement>(UIAchievement::Path));

    // The flag is set by hand and all seven cards are claimed, so a plain exit now leads on to the
    // achievements.
    AchievementManager::Instance().LocalData()->unlocked = true;
    SetClaimed(7);
    ui = Open();
    ui->OnClickExit();
    Play(0.5);
    EXPECT_FALSE(Showing<UIBonusTask>(UIBonusTask::Path));
    EXPECT_TRUE(Showing<UIAchievement>(UIAchievement::Path));
}

}  // namespace
