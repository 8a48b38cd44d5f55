/*
 * Tests the main task pop-up in its three situations: a running task, a complete one and a go-to
 * jump. A test sets the task and its progress through Open, presses the real buttons, and reads
 * back item counts, the current task id, broadcast tab switches and logged dots. Closing takes
 * time, so Play runs before a test expects the pop-up to be gone.
 */
#include "screens/menu/UIMainTaskInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/items/IconSprites.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/menu/MainTaskScreensTest.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

// Records two side effects that leave no trace on the screen itself: the language pictures asked
// for and the tab switches broadcast.
class UIMainTaskInfoTest : public MainTaskScreensTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so the hooks below are laid over its setup.
        MainTaskScreensTest::SetUp();
        IconSprites::SetLangSource([this](engine::Image*, const std::string& name) { langSprites.push_back(name); });
        MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
                                            heard.push_back("tab " + std::to_string(a->Get<int>(0)));
                                        }));
    }
    // The task has to be set before the show, since the pop-up reads it then. The overload without
    // arguments merely asks whether the pop-up is showing.
    UIMainTaskInfo* Open(int task, int pro) {
        SetTask(task, pro);
        return dynamic_cast<UIMainTaskInfo*>(UIManager::Instance().Show(UIMainTaskInfo::Path));
    }
    static engine::Button* Claim(UIMainTaskInfo* ui) { return ui->exObj_Button_ReceiveRewards->button_self.get(); }
    static engine::Button* GoTo(UIMainTaskInfo* ui) { return ui->exObj_Button_GoTo->button_self.get(); }
    static bool Open() { return Showing<UIMainTaskInfo>(UIMainTaskInfo::Path) != nullptr; }

    std::vector<std::string> langSprites;
    std::vector<std::string> heard;
};

TEST_F(UIMainTaskInfoTest, ARunningTaskShowsItsProgressRewardsAndButtonsByItsTab) {
    struct Case {
        int task;
        int pro;
        const char* progress;
        bool claimShown;
        bool goToShown;
    };
    // 2001 has no tab: a greyed claim and no go-to; 2002 has one: only the go-to.
    for (const Case& c : {Case{2001, 3, "3/10", true, false}, Case{2002, 0, "0/5", false, true}}) {
        SCOPED_TRACE(c.task);
        UIMainTaskInfo* ui = Open(c.task, c.pro);
        ASSERT_TRUE(ui);
        // The text is progress over target, so 3 of task 2001's 10 reads "3/10".
        EXPECT_EQ(ui->text_Pro->text(), c.progress);
        EXPECT_EQ(ui->text_Des->text().empty(), false);
        EXPECT_EQ(Active(Claim(ui)), c.claimShown);
        EXPECT_FALSE(Claim(ui)->enabled()) << "a running task cannot be claimed";
        EXPECT_EQ(Active(GoTo(ui)), c.goToShown);
        EXPECT_TRUE(Active(ui->button_Return.get()));
        EXPECT_FALSE(Active(ui->image_End.get()));
        // Leaving through the return button between the cases also makes the second one start from
        // a closed pop-up.
        ui->button_Return->Press();
        Play(0.5);
        EXPECT_FALSE(Open());
    }
    // Counted over both cases: the claimed stamp must not be requested for a task that is still
    // running.
    EXPECT_EQ(std::count(langSprites.begin(), langSprites.end(), "Daily_icon_take2"), 0);
}

TEST_F(UIMainTaskInfoTest, TheRewardIsListedOneCellPerItem) {
    UIMainTaskInfo* ui = Open(2001, 3);
    // Two items at 10 and 20 pieces make two cells: a cell stands for an item, and the count does
    // not add cells.
    EXPECT_EQ(RewardText(ui->rewardDic), "100:10 103:20 ");
    EXPECT_EQ(ui->loop_ItemList->totalCount, 2);
}

TEST_F(UIMainTaskInfoTest, ACompleteTaskIsLeftOnlyByClaimingWhichCreditsBeforeTheRewardPopupCloses) {
    // Progress 10 of 10 meets the target exactly, the lowest value that counts as complete.
    UIMainTaskInfo* ui = Open(2001, 10);
    EXPECT_FALSE(Active(ui->button_Return.get()));
    EXPECT_TRUE(Active(ui->image_End.get()));
    EXPECT_EQ(std::count(langSprites.begin(), langSprites.end(), "Daily_icon_take2"), 1);
    EXPECT_TRUE(Active(Claim(ui)));
    EXPECT_TRUE(Claim(ui)->enabled());
    EXPECT_FALSE(Active(GoTo(ui)));

    ASSERT_TRUE(Claim(ui)->Press());
    // Credited with the claim mark, not when the reward pop-up closes: an app ended
    // while it is up keeps the reward.
    EXPECT_EQ(Count(100), 10);
    EXPECT_EQ(Count(103), 20);
    // The next task is current right after the press, before any time has passed, so the claim
    // does not wait for a pop-up to close.
    EXPECT_EQ(CurrentTask(), 2002);
    Play(0.5);
    EXPECT_FALSE(Open());
    auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_TRUE(popup);
    // Leaving the reward pop-up must not add to the count, which is why it is read again
    // afterwards.
    popup->OnClickExit();
    EXPECT_EQ(Count(100), 10) << "the pop-up shows the reward without paying it again";
    ASSERT_FALSE(dots.empty());
    // A reverse search limited to position 0 is a prefix check; the rest of the dot's text is left
    // open.
    EXPECT_EQ(dots.back().rfind("MainTaskProgress", 0), 0u);
}

TEST_F(UIMainTaskInfoTest, ASecondTapOnTheClaimPaysNothing) {
    UIMainTaskInfo* ui = Open(2001, 10);
    // The handler is called directly, because the second call stands for a tap that the greyed
    // button would refuse.
    ui->OnClickReceive();
    EXPECT_FALSE(Claim(ui)->enabled());
    ui->OnClickReceive();  // a tap already queued before the button went grey
    EXPECT_EQ(Count(100), 10);
    // A single entry shows that the claim was marked once, as the unchanged item count shows it
    // was paid once.
    EXPECT_EQ(Tasks().ReawardMainTaskList, std::vector<int>{2001});
    EXPECT_EQ(CurrentTask(), 2002);
}

TEST_F(UIMainTaskInfoTest, GoToSwitchesTheTabThenOpensTheScreenOrMovesTheCommunityCamera) {
    std::vector<int> moved;
    UIMainTaskInfo* ui = Open(2002, 0);
    GoTo(ui)->Press();
    // Task 2002 names both a tab and a screen, and both must happen on the same press.
    EXPECT_EQ(heard, std::vector<std::string>{"tab 2"});
    EXPECT_TRUE(UIManager::Instance().GetUIByName(kTask2002Screen));
    Play(0.5);
    EXPECT_FALSE(Open());

    // Building 11000 without a screen: nothing moves while the community scene is not there.
    heard.clear();
    ui = Open(2003, 0);
    GoTo(ui)->Press();
    EXPECT_EQ(heard, std::vector<std::string>{"tab 3"});
    Play(0.5);
    EXPECT_FALSE(Open());

    // With the slot filled, the same task now passes its building id on; the earlier press with
    // the empty slot left no entry in the list.
    CommunitySceneSlots::MoveToBuild() = [&](int building, std::function<void()>) { moved.push_back(building); };
    ui = Open(2003, 0);
    GoTo(ui)->Press();
    EXPECT_EQ(moved, std::vector<int>{11000});
}

}  // namespace
