/*
 * Checks the achievement screen against a record of two chapters: what the rows show, what a claim
 * pays, how the chapter advances and how the screen ends. The tests act through the rows' claim
 * handling and the screen's exit handler, then compare coins, claim marks and title. Most depend
 * on the manager's change event, which makes the screen list its rows anew.
 */
#include "screens/menu/UIAchievement.h"

#include <gtest/gtest.h>

#include "screens/menu/TaskScreensTest.h"

namespace {

/// Chapter "1" with achievements 4001 (target 5, 10 coins) and 4002 (target 1, 20
/// coins), chapter "2" with 4003 (target 3).
class UIAchievementTest : public TaskScreensTest {
protected:
    void SetUp() override {
        TaskScreensTest::SetUp();
        AchievementTaskConfig::SetString(
            "h\nh\nh\n4001,0,1,1,5,2,,,,5,100,10,1\n4002,0,1,1,5,2,,,,1,100,20,2\n4003,0,2,2,5,2,,,,3,100,1500,1\n");
        // 4001 stands at 3 of 5, 4002 is complete but unclaimed at 1 of 1, and 4003 has not begun.
        Data().AchievementList = {Achievement{4001, 3, false}, Achievement{4002, 1, false}, Achievement{4003, 0, false}};
        Data().unlocked = true;
    }
    static AchievementLocalData& Data() { return *AchievementManager::Instance().LocalData(); }
    UIAchievement* Open(const UIManager::ShowArgs& args = {}) { return Show<UIAchievement>(UIAchievement::Path, args); }
    // Fetches the script bound to a row at this moment. Rows are refilled after a claim, so fetch
    // again instead of keeping an old pointer.
    static ElementAchievement* Row(UIAchievement* ui, int row) {
        return dynamic_cast<ElementAchievement*>(RondixTemplateSource::GetBindElementScript(ui->loop_List.get(), row));
    }
    static bool IsOpen() { return Showing<UIAchievement>(UIAchievement::Path) != nullptr; }
};

TEST_F(UIAchievementTest, RowsShowTheCurrentChapterWithStateProgressAndReward) {
    UIAchievement* ui = Open();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->text_title->text(), "成就1");
    ASSERT_EQ(ui->loop_List->totalCount, 2);
    // The complete one lists first.
    ElementAchievement* done = Row(ui, 0);
    ElementAchievement* running = Row(ui, 1);
    ASSERT_TRUE(done && running);
    EXPECT_EQ(done->m_achieve, 4002);
    EXPECT_TRUE(Active(done->parts.recTrans_State2.get()));
    EXPECT_FALSE(Active(done->parts.recTrans_State1.get()));
    EXPECT_EQ(done->parts.text_RewardNum->text(), "x20");
    EXPECT_TRUE(Active(running->parts.recTrans_State1.get()));
    // 3 of 5 gives 3 / 5 = 0.6 on the bar.
    EXPECT_FLOAT_EQ(running->parts.slider_Progress->value(), 0.6f);
    EXPECT_EQ(running->parts.text_TaskProgress->text(), "3/5");
}

TEST_F(UIAchievementTest, AClaimPaysAndMarksInOneStepAndTheLastOfAChapterMovesToTheNext) {
    UIAchievement* ui = Open();
    ElementAchievement* row = Row(ui, 0);
    ASSERT_TRUE(row->button_Sure->Press());
    // Credited with the mark, before the reward pop-up closes.
    EXPECT_EQ(Count(100), 20);
    EXPECT_TRUE(Data().AchievementList[1].m_isClaim);
    // A claimed achievement sorts behind the running one, so 4002 has moved from row 0 to row 1.
    EXPECT_EQ(Row(ui, 1)->m_achieve, 4002);
    EXPECT_TRUE(Active(Row(ui, 1)->parts.recTrans_State3.get()));
    EXPECT_FALSE(Row(ui, 1)->button_Sure->interactable());
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 20) << "the pop-up only shows the reward";
    EXPECT_EQ(Dots("ClaimAchievementTask").size(), 1u);

    Data().AchievementList[0].m_progress = 5;
    // Writing to the record raises no event, so the change is announced by hand to make the rows
    // pick up 4001 at 5 of 5.
    AchievementManager::Instance().OnAchievementDataChanged.Invoke();
    Row(ui, 0)->OnClickClaim();
    Row(ui, 0)->OnClickClaim();  // the row now shows chapter 2's running achievement
    // 20 coins from 4002 and 10 from 4001. The second click meets 4003 at 0 of 3 and must add
    // nothing.
    EXPECT_EQ(Count(100), 30);
    EXPECT_EQ(ui->text_title->text(), "成就2");
    EXPECT_EQ(ui->loop_List->totalCount, 1);
}

TEST_F(UIAchievementTest, TheReturnButtonRunsTheChainsActionOnce) {
    int ran = 0;
    UIAchievement* ui = Open({std::function<void()>([&] { ++ran; })});
    ui->OnClickExit();
    // The second exit finds the stored action already taken, so the count stays at 1.
    ui->OnClickExit();
    Play(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIAchievementTest, ClaimingTheLastAchievementClosesTheScreenAndTheChainGoesOn) {
    // Chapter 1 is fully claimed, so the screen opens on chapter 2, where 4003 is complete at 3 of
    // 3 and is the last claim left.
    Data().AchievementList = {Achievement{4001, 5, true}, Achievement{4002, 1, true}, Achievement{4003, 3, false}};
    int ran = 0;
    UIAchievement* ui = Open({std::function<void()>([&] { ++ran; })});
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(ui->text_title->text(), "成就2");
    Row(ui, 0)->OnClickClaim();
    Play(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ran, 1) << "a self-close continues the chain too";
    // Only 4003 pays here; the two achievements already marked as claimed add no coins.
    EXPECT_EQ(Count(100), 1500);
}

}  // namespace
