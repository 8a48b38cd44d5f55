/*
 * Checks the wanted poster from opening to claim to close, through its visible texts, marks and
 * portrait and through the manager's data. The cases follow a bounty's life: running, finished and
 * waiting, claimed, and claimed as the last of the chain. Most set the bounty state first and open
 * the poster on it; a change made while it is open reaches it through a tap or the manager's
 * change event. The last two cover the spacing of the marks and what remains after closing and
 * showing again.
 */
#include "screens/menu/UIWanted.h"

#include <gtest/gtest.h>

#include "screens/menu/UIWantedTest.h"

namespace {

TEST_F(UIWantedTest, ARunningBountyShowsItsMarksAndLeadsToTheLevelTab) {
    // Four of ten kills give four killed marks followed by six open ones, and the text "4/10".
    Set(1, 4);
    UIWanted* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(Marks(ui), "jjjjwwwwww");
    EXPECT_EQ(ui->text_Progress->text(), "4/10");
    EXPECT_EQ(ui->text_TaskName->text(), "开始");
    EXPECT_EQ(ui->text_Des1->text(), "僵尸");
    EXPECT_EQ(Skin(ui), "tou idle");
    EXPECT_EQ(ui->text_ActionName->text(), "去战斗");
    EXPECT_FALSE(Active(ui->text_End.get()));
    EXPECT_FALSE(Active(ui->text_Next.get())) << "not claimed yet";
    EXPECT_TRUE(Active(ui->rewardList.get()));
    EXPECT_EQ(ui->rewardList->totalCount, 1);
    EXPECT_EQ(langSprites, std::vector<std::string>{UIWanted::TitleSprite});

    std::vector<int> tabs;
    // A message without arguments is recorded as -1, so it cannot pass for the expected tab 2.
    MsgManager::Handler tab = MsgManager::MsgDelegate::Make([&](MsgArgs* args) { tabs.push_back(args ? args->Get<int>(0) : -1); });
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, tab);
    EXPECT_TRUE(Press(ui));
    // Half a second of play lets the close finish before the screen is looked for.
    Play(0.5);
    EXPECT_EQ(tabs, std::vector<int>{2});
    EXPECT_FALSE(Showing<UIWanted>(UIWanted::Path));
    EXPECT_EQ(Count(100), 0);
    // The handler refers to the local vector, so it has to be gone before the test returns.
    MsgManager::Instance().UnRegister(BattleMsg::MainMenuBtnsSwith, tab);
}

TEST_F(UIWantedTest, WaitingBountiesAreClaimedOldestFirstWithTheirRewardPaidAtTheTap) {
    // Bounty 3 is current while 1 and 2 wait for their claims, so the poster starts with bounty 1:
    // ten killed marks and a reward of 50.
    Set(3, 0, {1, 2}, 0);
    UIWanted* ui = Open();
    EXPECT_EQ(Skin(ui), "tou2 idle");
    EXPECT_EQ(ui->text_TaskName->text(), "结束");
    EXPECT_EQ(ui->text_ActionName->text(), "领取");
    EXPECT_EQ(Marks(ui), std::string(10, 'j'));
    auto* cell = dynamic_cast<ElementWantedReward*>(RondixTemplateSource::GetBindElementScript(ui->rewardList.get(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text_Num->text(), "50");

    ASSERT_TRUE(Press(ui));
    // Paid and marked in the tap, before the reward pop-up closes.
    EXPECT_EQ(Count(100), 50);
    EXPECT_EQ(W().Data().LastGetAwardTask, 1);
    EXPECT_EQ(W().Data().completeTasks, std::vector<int>{2});
    // The list is filled afresh, so its cell is looked up again.
    cell = dynamic_cast<ElementWantedReward*>(RondixTemplateSource::GetBindElementScript(ui->rewardList.get(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text_Num->text(), "60") << "the poster moved on to bounty 2";
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 50) << "the pop-up only shows the reward";
    // One tap sends one claim event, and its value carries the id of the bounty just paid.
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_NE(claims.back().find(":1"), std::string::npos) << claims.back();

    ASSERT_TRUE(Press(ui));
    ASSERT_TRUE(CloseRewardPopup());
    // 50 from bounty 1 and 60 from bounty 2.
    EXPECT_EQ(Count(100), 110);
    // The current bounty is back: running, with its start dialogue.
    EXPECT_EQ(ui->text_TaskName->text(), "开始");
    // Bounty 3 wants twenty kills and has none yet.
    EXPECT_EQ(Marks(ui), std::string(20, 'w'));
    EXPECT_EQ(ui->text_ActionName->text(), "去战斗");
}

TEST_F(UIWantedTest, ASecondTapOnAClaimedBountyPaysNothing) {
    Set(3, 0, {1}, 0);
    UIWanted* ui = Open();
    // Both calls run back to back, with no frame and no pop-up close between them. The first
    // empties the waiting list, so the second finds only the running bounty 3, which has nothing
    // to pay.
    ui->OnClickAction();
    ui->OnClickAction();
    EXPECT_EQ(Count(100), 50);
    EXPECT_EQ(W().Data().LastGetAwardTask, 1);
    EXPECT_TRUE(W().Data().completeTasks.empty());
}

TEST_F(UIWantedTest, TheLastBountyClaimedShowsTheEndNoteOnly) {
    // Bounty 3 is still the current one although it is marked as claimed, because no row follows
    // it in the table.
    Set(3, 20, {}, 3);
    UIWanted* ui = Open();
    EXPECT_TRUE(Active(ui->text_End.get()));
    EXPECT_FALSE(Active(ui->text_Next.get()));
    EXPECT_FALSE(Active(ui->rewardList.get()));
    EXPECT_EQ(ui->text_ActionName->text(), "去战斗");

    // A claimed bounty that is not the chain's last tells of the next chapter.
    Set(2, 10, {}, 2);
    // Set changed the data behind the open poster; this event is what makes it refresh.
    W().OnTaskDataChanged.Invoke();
    EXPECT_FALSE(Active(ui->text_End.get()));
    EXPECT_TRUE(Active(ui->text_Next.get()));
    EXPECT_EQ(ui->text_Next->text(), "第2章");
}

TEST_F(UIWantedTest, MarksThatDoNotFitOverlapEvenlyAndOthersStandApart) {
    // Row 600 wide, marks 60 wide.
    struct Case {
        int bounty;
        float spacing;
    } cases[] = {
        {3, (600.0f - 20 * 60) / 19},  // twenty overlap
        {1, 0},                        // ten fit exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounty);
        Set(c.bounty, 0);
        UIWanted* ui = Open();
        EXPECT_FLOAT_EQ(ui->killCounter->spacing, c.spacing);
        // Closing here makes the next case lay out its row through a fresh show.
        UIManager::Instance().Close(UIWanted::Path, false, false);
    }
    // One mark wider than its row has nobody to share the overlap with.
    sprites["weijisha"] = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 700, 40}, {0.5f, 0.5f});
    WantedTaskConfig::SetString("h\nh\nh\n1,100,50,1001,1,100002,13,11,12\n");
    WantedTaskConfig::SetValue();
    Set(1, 0);
    UIWanted* ui = Open();
    EXPECT_EQ(Marks(ui), "w");
    EXPECT_FLOAT_EQ(ui->killCounter->spacing, 0);
}

TEST_F(UIWantedTest, ShowingTwiceLeavesOnePortraitAndTheChangesStopAtTheClose) {
    Set(1, 4);
    UIWanted* ui = Open();
    UIManager::Instance().Close(UIWanted::Path, false, false);
    ui = Open();
    EXPECT_EQ(Skin(ui), "tou idle");
    // Ten and not twenty: the second show must not add its marks to those of the first.
    EXPECT_EQ(ui->killCounter->transform()->childCount(), 10);

    UIManager::Instance().Close(UIWanted::Path, false, false);
    W().Data().curTask = WantedTask(1, {{1001, 10}});
    W().taskEx.emplace(*W().Data().curTask);
    // A poster that still listened would now read "10/10". The closed instance is kept, so its old
    // text can still be read.
    W().OnTaskDataChanged.Invoke();
    EXPECT_EQ(ui->text_Progress->text(), "4/10") << "a closed poster does not follow the bounties";
}

}  // namespace
