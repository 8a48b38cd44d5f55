/*
 * Presses the buttons of the daily and plain task tabs and checks rows, payments, events and
 * navigation. Each test sets the day and the task states first, since a tab draws its rows when it
 * is toggled on, and changes made later need a refresh. Rows are looked up by task id through the
 * list's bound cells, because a claim moves them. The two callbacks given to a tab only count, in
 * `refreshed` and `gone`.
 */
#include <gtest/gtest.h>

#include "screens/activities/ActivityTabsTest.h"
#include "screens/activities/ElementCombinationActivityTaskState.h"
#include "screens/activities/ExComCombinationActivityDailyTaskTab.h"
#include "screens/activities/ExComCombinationActivityTaskTab.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

class ActivityTaskTabTest : public ActivityTabsTest {
protected:
    // The tabs are closed and destroyed before the base fixture takes down the activity and
    // services they use.
    void TearDown() override {
        if (daily) daily->CloseExCom();
        if (plain) plain->CloseExCom();
        daily.reset();
        plain.reset();
        ActivityTabsTest::TearDown();
    }
    // Follows the container's order: create, bind, then toggle on, which fills the rows. A second
    // call destroys the tab before it, so references from an earlier call are no longer valid.
    ExComCombinationActivityDailyTaskTab& Daily() {
        daily = ExComCombinationActivityDailyTaskTab::CreateInstance();
        daily->SetExCom(
            activity, [this] { ++refreshed; }, [this] { ++gone; });
        daily->OnClickTask(true);
        return *daily;
    }
    ExComCombinationActivityTaskTab& Plain() {
        plain = ExComCombinationActivityTaskTab::CreateInstance();
        plain->SetExCom(
            activity, [this] { ++refreshed; }, [this] { ++gone; });
        plain->OnClickTask(true);
        return *plain;
    }
    /// The cell that shows `taskId`, or null.
    static ElementCombinationActivityTaskState* Row(ActivityTaskTab& tab, int taskId) {
        // A task's position in `curTaskList` is also its row number in the list, so it leads to
        // the bound cell. A task that is not listed gives null.
        for (std::size_t i = 0; i < tab.curTaskList.size(); ++i)
            if (tab.curTaskList[i] == taskId)
                return dynamic_cast<ElementCombinationActivityTaskState*>(
                    RondixTemplateSource::GetBindElementScript(tab.loop_TaskList.get(), static_cast<int>(i)));
        return nullptr;
    }
    static std::vector<bool> Open(const ExComCombinationActivityDailyTaskTab& tab) {
        std::vector<bool> out;
        for (const auto& day : tab.tabList) out.push_back(day->isUnlock);
        return out;
    }
    // Reads the visible highlight and not `curSelectIdx`, so a test can check that the two agree.
    static int Selected(const ExComCombinationActivityDailyTaskTab& tab) {
        for (std::size_t k = 0; k < tab.tabList.size(); ++k)
            if (Active(tab.tabList[k]->recTrans_Select.get())) return static_cast<int>(k);
        return -1;
    }

    std::unique_ptr<ExComCombinationActivityDailyTaskTab> daily;
    std::unique_ptr<ExComCombinationActivityTaskTab> plain;
    int refreshed = 0;
    int gone = 0;
};

// A day past the last tab selects the last one: day 5 with three tabs gives index 2. Labels count
// from 1, so index 1 reads as day 2.
TEST_F(ActivityTaskTabTest, TheDaysOpenWithTheActivityAndTheCurrentDayIsSelected) {
    const struct {
        int day;
        std::vector<bool> open;
        int selected;
        std::vector<int> rows;
    } cases[] = {{0, {true, false, false}, 0, {7001, 7002}},
                 {1, {true, true, false}, 1, {7003, 7004}},
                 {5, {true, true, true}, 2, {7005, 7006}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        SetDay(c.day);
        ExComCombinationActivityDailyTaskTab& tab = Daily();
        ASSERT_EQ(tab.tabList.size(), 3u);
        EXPECT_EQ(Open(tab), c.open);
        EXPECT_EQ(Selected(tab), c.selected);
        EXPECT_EQ(tab.curSelectIdx, c.selected);
        EXPECT_EQ(tab.curTaskList, c.rows);
        EXPECT_EQ(tab.tabList[1]->text_Day->text(), "第2天");
        tab.CloseExCom();
    }
    EXPECT_GE(refreshed, 3) << "every refresh tells the screen";
}

TEST_F(ActivityTaskTabTest, ALockedDayAnswersWithAToastYetShowsItsTipAndTheSelectedDayDoesNotReload) {
    // Task 7003 belongs to the second day, which is still locked as the activity has only just
    // started.
    Complete(7003);
    ExComCombinationActivityDailyTaskTab& tab = Daily();
    EXPECT_FALSE(tab.tabList[1]->isUnlock);
    EXPECT_TRUE(Active(tab.tabList[1]->recTrans_Tip.get())) << "its claimable task shows through the lock";
    EXPECT_FALSE(Active(tab.tabList[0]->recTrans_Tip.get()));
    ASSERT_TRUE(tab.tabList[1]->button_Hitzone->Press());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"第2天解锁"});
    EXPECT_EQ(tab.curSelectIdx, 0);
    EXPECT_EQ(tab.curTaskList, (std::vector<int>{7001, 7002}));

    // A tap on the selected day leaves the rows as they were drawn.
    Complete(7001);
    ASSERT_TRUE(tab.tabList[0]->button_Hitzone->Press());
    // The old look is the proof: 7001 is complete by now, so a reload would have shown its claim
    // button. The explicit refresh that follows does show it.
    EXPECT_FALSE(Active(Row(tab, 7001)->recTrans_Complete.get()));
    tab.RefreshTask();
    EXPECT_TRUE(Active(Row(tab, 7001)->recTrans_Complete.get()));
}

TEST_F(ActivityTaskTabTest, ARowShowsItsStateAndAClaimedRowSortsLast) {
    Complete(7001);
    ExComCombinationActivityDailyTaskTab& tab = Daily();
    ElementCombinationActivityTaskState* done = Row(tab, 7001);
    ElementCombinationActivityTaskState* open = Row(tab, 7002);
    ASSERT_TRUE(done && open);
    EXPECT_TRUE(Active(done->recTrans_Complete.get()));
    EXPECT_TRUE(Active(done->recTrans_CompleteBg.get()));
    EXPECT_FALSE(Active(done->slider_Progress.get()));
    EXPECT_FALSE(Active(done->recTrans_UnFinish.get())) << "a task without a tab to go to has no go-to button";
    EXPECT_EQ(done->text_ItemNum->text(), "x20");
    EXPECT_EQ(done->text_ExpNum->text(), "x10");
    EXPECT_TRUE(Active(open->recTrans_UnFinish.get()));
    EXPECT_TRUE(Active(open->slider_Progress.get()));
    EXPECT_EQ(open->text_Progress->text(), "0/1");

    ASSERT_TRUE(done->button_Claim->Press());
    EXPECT_EQ(tab.curTaskList, (std::vector<int>{7002, 7001})) << "refreshed in place, the claimed task last";
    // Looked up again, because after the claim the row sits elsewhere and the earlier cell may
    // show another task.
    ElementCombinationActivityTaskState* claimed = Row(tab, 7001);
    EXPECT_TRUE(Active(claimed->recTrans_Claimed.get()));
    EXPECT_FALSE(Active(claimed->recTrans_Complete.get()));
}

// Each case claims 7002, worth 50 coins, so the balance tells whether the multiple was applied:
// 100 on the daily tab with a tier, 50 otherwise.
TEST_F(ActivityTaskTabTest, AClaimIsMarkedAndCreditedInThePressAndOnlyTheDailyTabPaysThePassMultiple) {
    const struct {
        const char* name;
        bool dailyTab;
        bool bought;
        std::int64_t granted;
        bool badge;
    } cases[] = {{"daily, a tier bought", true, true, 100, true},
                 {"daily, none bought", true, false, 50, false},
                 {"plain, a tier bought", false, true, 50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces every task with a fresh one of the same id, which wipes the progress and claim
        // of the case before. The coins go back to 0 for the same reason.
        for (PoolTask& task : Pool().poolTaskList) task = PoolTask{task.id};
        ItemManager::Instance().Item().SetItem(100, 0);
        Pass().vipPurchased = {c.bought, false};
        Complete(7002);
        ActivityTaskTab& tab = c.dailyTab ? static_cast<ActivityTaskTab&>(Daily()) : Plain();
        ElementCombinationActivityTaskState* row = Row(tab, 7002);
        ASSERT_TRUE(row);
        // Only the daily tab's cells have the badge; for a plain cell the cast gives null and the
        // check is skipped.
        if (auto* badged = dynamic_cast<ElementCombinationActivityDailyTaskState*>(row)) {
            EXPECT_EQ(Active(badged->recTrans_ItemTimes.get()), c.badge);
            if (c.badge) {
                EXPECT_EQ(badged->text_ItemTimes->text(), "x2");
            }
        }
        // The row keeps showing the single award; the multiple appears only in the badge.
        EXPECT_EQ(row->text_ItemNum->text(), "x50");
        engine::Button* claim = row->button_Claim.get();
        ASSERT_TRUE(claim->Press());
        EXPECT_TRUE(Pool().GetPoolTask(7002)->isClaim);
        EXPECT_EQ(Count(100), c.granted) << "credited before the reward pop-up closes";
        EXPECT_FALSE(claim->Press()) << "the claim button is off from the first tap";
        // Calls the claim directly, past the button, to show that the task's own mark refuses it.
        // Passing true also covers the plain tab, where nothing more may be paid either.
        tab.OnClickClaim(7002, true);
        EXPECT_EQ(Count(100), c.granted) << "a claimed task pays once";
        ASSERT_TRUE(CloseRewardPopup());
        tab.CloseExCom();
    }
    // One event for each case, so the refused second claims reported nothing.
    EXPECT_EQ(Events("CombinationActivityTaskClaim").size(), 3u);
}

// 7002 goes first because it brings no exp, so the event list must still be empty when 7001, with
// 10 exp, is claimed.
TEST_F(ActivityTaskTabTest, OnlyAClaimThatMovesThePassTellsItsProgress) {
    Complete(7001);
    Complete(7002);
    ExComCombinationActivityDailyTaskTab& tab = Daily();
    ASSERT_TRUE(Row(tab, 7002)->button_Claim->Press());
    EXPECT_TRUE(Events("CombinationActivityPassRewardProgressChange").empty()) << "7002 brings no exp";
    ASSERT_TRUE(CloseRewardPopup());
    ASSERT_TRUE(Row(tab, 7001)->button_Claim->Press());
    ASSERT_EQ(Events("CombinationActivityPassRewardProgressChange").size(), 1u);
    EXPECT_NE(Events("CombinationActivityPassRewardProgressChange")[0].find(std::to_string(activity->GetProgress())),
              std::string::npos);
    ASSERT_TRUE(CloseRewardPopup());
    const std::vector<std::string> claims = Events("CombinationActivityTaskClaim");
    // Both claims are reported, with or without exp; the second entry belongs to 7001.
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_NE(claims[1].find("7001"), std::string::npos);
}

TEST_F(ActivityTaskTabTest, GoToStopsAtAClosedFeatureOrAMissingBuildingElseSwitchesTabAndOpensTheScreen) {
    // By this day all three days are open, so the plain tab lists the tasks of every case.
    SetDay(5);
    const struct {
        int task;
        std::vector<std::string> toasts;
        std::vector<int> tabs;
        int gone;
    } cases[] = {{7005, {"第7关开启"}, {}, 0},
                 {7002, {"鹅舍"}, {}, 0},
                 {7003, {"羊圈"}, {}, 0},
                 {7004, {"银行"}, {}, 0},
                 {7006, {}, {4}, 1}};
    Plain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Toasts, tab switches and the count are cleared for each press, so a stopped one must
        // show its toast and leave the other two empty.
        ExComHitMessage::Clear();
        tabs.clear();
        gone = 0;
        ElementCombinationActivityTaskState* row = Row(*plain, c.task);
        ASSERT_TRUE(row);
        ASSERT_TRUE(Active(row->recTrans_UnFinish.get()));
        ASSERT_TRUE(row->button_Goto->Press());
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(gone, c.gone);
    }
    EXPECT_EQ(UIManager::Instance().GetUIByName(GotoScreen), nullptr) << "the screen opens a moment later";
    // The 0.2 s played here outlasts GotoDelay, which is 0.1 s.
    Play(0.2);
    EXPECT_NE(UIManager::Instance().GetUIByName(GotoScreen), nullptr);
}

TEST_F(ActivityTaskTabTest, AGoToPathNoScreenRegisteredIsRefused) {
    SetDay(5);
    // Changed before the press, since OnClickGoto reads the row at that moment. SetUp loads the
    // table anew, so the change ends with this test.
    TaskPoolConfig::GetConfigByID(7006)->MenueName = "Prefabs/UI/Nowhere/Canvas_Nothing";
    Plain();
    ASSERT_TRUE(Row(*plain, 7006)->button_Goto->Press());
    Play(0.2);
    EXPECT_TRUE(Logged("ActivityTaskTab: Prefabs/UI/Nowhere/Canvas_Nothing is not a screen a task may open"));
    // The loader's own error is absent, so the path was turned away before any attempt to load it.
    // The tab switch and the callback still happen.
    EXPECT_FALSE(Logged("Prefabs/UI/Nowhere/Canvas_NothingUI 脚本加载失败"));
    EXPECT_EQ(tabs, std::vector<int>{4});
    EXPECT_EQ(gone, 1);
}

TEST_F(ActivityTaskTabTest, TheCountdownRunsToTheActivitysEndAndStaysAtZero) {
    ExComCombinationActivityDailyTaskTab& tab = Daily();
    activity->endTime = TimeTools::GetTimeStamp() + 3700;
    tab.Update();
    EXPECT_EQ(tab.text_Timer->text(), TimeTools::GetTimeWithFreeFormat1_Second(3700));
    // An end 50 seconds ago must read as 0 and not as -50.
    activity->endTime = TimeTools::GetTimeStamp() - 50;
    tab.Update();
    EXPECT_EQ(tab.text_Timer->text(), TimeTools::GetTimeWithFreeFormat1_Second(0));
}

}  // namespace
