/*
 * Checks the daily screen against live task data: bar position, row states, claims of tasks and
 * chests, and the messages sent on opening and closing. Tests set progress first and open
 * afterwards, since opening is what sorts the rows. Once the screen is open, changes reach it
 * through a broadcast or the new-day event. Both kinds of claim are tapped twice to prove that
 * they pay once.
 */
#include "screens/menu/UIDaliyTask.h"

#include <gtest/gtest.h>

#include "engine/anim/TweenAnimation.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "screens/menu/TaskScreensTest.h"

namespace {

class UIDaliyTaskTest : public TaskScreensTest {
protected:
    UIDaliyTask* Open() { return Show<UIDaliyTask>(UIDaliyTask::Path); }
    /// The bound row showing `row` of the list.
    static ElementDaliyTaskItem* Row(UIDaliyTask* ui, int row) {
        // Gives null if no script is bound to that row or it is of another type. Rows count in
        // display order, not by task ID.
        return dynamic_cast<ElementDaliyTaskItem*>(RondixTemplateSource::GetBindElementScript(ui->loop_List.get(), row));
    }
    static float ChestX(UIDaliyTask* ui, int i) { return ui->exCom_ActiveRewardItemArray[i]->recTrans->anchorPosition().x; }
    static float Value(UIDaliyTask* ui) { return ui->slider_Active->value(); }
    // The value is stored before the broadcast because the screen reads it back while handling the
    // message.
    static void SetActive(int a) {
        Tasks().CurDaliyActive = a;
        MsgManager::Instance().Broadcast(BattleMsg::UpdateDaliyTaskActive);
    }
    static engine::UiRect* Rect(UIDaliyTask* ui) { return ui->recTrans_Slider_Active.get(); }
};

TEST_F(UIDaliyTaskTest, TheBarStandsBetweenTheChestsInProportionToTheActiveness) {
    UIDaliyTask* ui = Open();
    ASSERT_TRUE(ui);
    const float barX = Rect(ui)->anchorPosition().x;
    const float width = Rect(ui)->rect().width;
    // With no width every step would be 0 and the comparisons below would prove nothing.
    ASSERT_GT(width, 0);
    // The template's chests stand at 20 % steps of the bar: the bar's value is where
    // the chest stretch puts it, whatever the step.
    for (int i = 0; i < UIDaliyTask::ChestCount; ++i)
        EXPECT_FLOAT_EQ(ui->oneActiveProStep[i], (ChestX(ui, i) - (i ? ChestX(ui, i - 1) : barX)) / 20.f / width);
    const float chest1 = (ChestX(ui, 1) - barX) / width;
    const float chest2 = (ChestX(ui, 2) - barX) / width;
    struct Case {
        int active;
        float value;
    };
    // The thresholds lie 20 points apart. So 10 is half of the first stretch, 50 is midway between
    // chest 1 at 40 and chest 2 at 60, 100 fills the bar and 250 must not overfill it.
    for (const Case& c : {Case{0, 0}, Case{10, (ChestX(ui, 0) - barX) / width / 2}, Case{50, (chest1 + chest2) / 2},
                          Case{100, 1}, Case{250, 1}}) {
        SetActive(c.active);
        EXPECT_NEAR(Value(ui), c.value, 1e-5) << c.active;
        EXPECT_EQ(ui->text_ActiveNum->text(), std::to_string(c.active));
    }
}

TEST_F(UIDaliyTaskTest, RowsShowTheirStateProgressAndOnlyACompleteTaskCanBeTapped) {
    // Task 1001 is set as claimed, 1002 is complete at 3 of 3, 1003 is part of the way and 1004 is
    // left at 0 of 5.
    SetDaily(1001, -1);
    SetDaily(1002, 3);
    SetDaily(1003, 123456);
    UIDaliyTask* ui = Open();
    ASSERT_EQ(ui->loop_List->totalCount, 4);
    // The screen sorts on show: claimable first, then running, then claimed.
    EXPECT_EQ(TaskDataManager::Instance().DaliyTaskOrder, (std::vector<int>{1002, 1003, 1004, 1001}));
    struct Case {
        int row;
        const char* state;
        std::string progress;
        bool tappable;
    };
    // The row is the place in the sorted order: row 0 is task 1002 and row 3 is task 1001. The
    // claimed row shows its full target, 2/2, not its stored mark.
    for (const Case& c : {Case{0, "_State2", "3/3", true},
                          Case{1, "_State1", Formula::FormatNumber(123456) + "/" + Formula::FormatNumber(1000000), false},
                          Case{2, "_State1", "0/5", false}, Case{3, "_State3", "2/2", false}}) {
        SCOPED_TRACE(c.row);
        ElementDaliyTaskItem* row = Row(ui, c.row);
        ASSERT_TRUE(row);
        // All three nodes are checked, so a row that shows two states at once fails as well.
        for (const char* state : {"_State1", "_State2", "_State3"})
            EXPECT_EQ(row->linkedTrans()->Find(state)->gameObject()->IsActiveSelf(), std::string(state) == c.state)
                << state;
        EXPECT_EQ(row->text_TaskProgress->text(), c.progress);
        EXPECT_EQ(row->button_self->interactable(), c.tappable);
        EXPECT_EQ(row->linkedTrans()->gameObject()->name(), std::to_string(row->config->ID)) << "named by its task";
    }
    EXPECT_EQ(Row(ui, 2)->text_ActiveRewardNum->text(), "30");
    EXPECT_EQ(Row(ui, 1)->text_TaskProgress->text().find("1000000"), std::string::npos) << "large targets abbreviate";
}

TEST_F(UIDaliyTaskTest, AClaimMarksTheTaskPaysItsPointsOnceAndFliesThemToTheBar) {
    // Complete at 5 of 5 and the only claimable task, so the sort on opening puts it in row 0.
    SetDaily(1004, 5);
    UIDaliyTask* ui = Open();
    ElementDaliyTaskItem* row = Row(ui, 0);
    ASSERT_EQ(row->config->ID, 1004);
    ASSERT_TRUE(row->button_self->Press());
    EXPECT_FALSE(row->button_self->interactable());
    row->OnClick();  // a tap already queued before the row went grey
    // The queued tap must leave one mark and 30 points, not 60, and the single record checked
    // below shows that it is not reported twice.
    EXPECT_EQ(Tasks().TaskProDic[1004].Data->CurPro, TaskData::Claimed);
    EXPECT_EQ(Tasks().CurDaliyActive, 30);
    EXPECT_EQ(TaskDataManager::Instance().DaliyTaskOrder.back(), 1004) << "the claimed task moves to the end";
    EXPECT_EQ(ui->text_ActiveNum->text(), "30");
    EXPECT_EQ(Dots("DaliyTask").size(), 1u);
    // Six points under the screen's root, on their way to the icon.
    engine::Loop::Step(0.05);
    Play(0.5);
    int flying = 0;
    // rfind with position 0 matches only names that begin with the prefix, and each match adds 1
    // to the count. Inactive images are searched too.
    for (auto* image : ui->RootTrans()->gameObject()->GetComponentsInChildren<engine::Image>(true))
        flying += image->gameObject()->name().rfind("_Image_DailyTaskActive", 0) == 0;
    EXPECT_EQ(flying, 6);
    // The claimed task has moved from row 0 to row 3, the last of the four.
    EXPECT_TRUE(Row(ui, 3)->recTrans_State3->gameObject()->IsActiveSelf());
}

TEST_F(UIDaliyTaskTest, ChestsFollowTheActivenessAndAClaimPaysAndMarksInOneStep) {
    // Chests are recorded by numbers from 1, so {1} is the chest at index 0. At 50 points the
    // thresholds 20 and 40 are reached, which leaves index 1 as the one chest to claim.
    Tasks().ReawardDaliyActiveList = {1};
    Tasks().CurDaliyActive = 50;
    UIDaliyTask* ui = Open();
    struct Case {
        int chest;
        bool cur, no, achive, group, button;
    };
    // Claimed; claimable; below its threshold (three of them).
    for (const Case& c : {Case{0, false, false, true, true, false}, Case{1, true, false, true, true, true},
                          Case{2, false, true, false, false, false}, Case{4, false, true, false, false, false}}) {
        SCOPED_TRACE(c.chest);
        ExComActiveRewardItem& chest = *ui->exCom_ActiveRewardItemArray[c.chest];
        EXPECT_EQ(Active(chest.image_CurBg.get()), c.cur);
        EXPECT_EQ(Active(chest.image_NoBg.get()), c.no);
        EXPECT_EQ(Active(chest.image_AchiveBg.get()), c.achive);
        EXPECT_EQ(chest.canvasGroup_Content->enabled(), c.group);
        EXPECT_EQ(chest.button_self->interactable(), c.button);
    }
    // The first chest uses the first reward layout and the last chest the second, and the unused
    // layout must be hidden.
    ExComActiveRewardItem& one = *ui->exCom_ActiveRewardItemArray[0];
    ExComActiveRewardItem& last = *ui->exCom_ActiveRewardItemArray[4];
    EXPECT_TRUE(Active(one.recTrans_Reward1.get()));
    EXPECT_FALSE(Active(one.recTrans_Reward2.get()));
    EXPECT_FALSE(Active(last.recTrans_Reward1.get()));
    EXPECT_TRUE(Active(last.recTrans_Reward2.get()));
    EXPECT_EQ(last.text_Num2[1]->text(), "20");
    EXPECT_EQ(last.text_ActiveNum->text(), "100活跃");

    ExComActiveRewardItem& chest = *ui->exCom_ActiveRewardItemArray[1];
    ASSERT_TRUE(chest.button_self->Press());
    EXPECT_FALSE(chest.button_self->interactable());
    chest.OnClick();  // queued before the chest went grey
    // Credited with the mark, before the reward pop-up closes: an app ended while it is
    // up keeps both.
    EXPECT_EQ(Count(100), 2);
    // Number 2 is the chest at index 1.
    EXPECT_TRUE(TaskDataManager::Instance().IsGetActiveAward(2));
    EXPECT_TRUE(Active(chest.image_AchiveBg.get()));
    EXPECT_FALSE(Active(chest.image_CurBg.get()));
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 2) << "the pop-up shows the reward without paying it again";
    EXPECT_EQ(Dots("ActiveTask").size(), 1u);
    // Calls the handler directly, past the button, to show that OnClick itself checks the
    // threshold: this chest needs 80 and there are 50.
    ui->exCom_ActiveRewardItemArray[3]->OnClick();  // below its threshold
    EXPECT_EQ(Count(100), 2);
}

TEST_F(UIDaliyTaskTest, TheTopBarNarrowsWhileOpenAndANewDayReListsTheTasks) {
    // Holds each top bar message as text: the anchor, the on flag, then the item IDs.
    std::vector<std::string> bars;
    MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([&](MsgArgs* a) {
        std::string s = std::to_string(a->Get<int>(0)) + " " + std::to_string(a->Get<bool>(1));
        for (int i = 2; i < static_cast<int>(a->args()->size()); ++i) s += " " + std::to_string(a->Get<int>(i));
        bars.push_back(s);
    }));
    UIDaliyTask* ui = Open();
    EXPECT_EQ(Row(ui, 0)->config->ID, 1001);
    SetDaily(1004, 5);
    // The new-day handler refills the rows without sorting, so the order has to be renewed before
    // the event for task 1004 to come first.
    TaskDataManager::Instance().RefreshSortDaliyTask();
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(Row(ui, 0)->config->ID, 1004);
    UIManager::Instance().Close(UIDaliyTask::Path);
    Play(0.5);
    // Opening asks for item 101 alone; closing asks for 100, 106 and 101 at another anchor.
    EXPECT_EQ(bars, (std::vector<std::string>{"5 1 101", "4 1 100 106 101"}));
    // Closed: neither the day nor the points reach it any more.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    SetActive(70);
    // The data now says 70, but the label keeps its old 0 because the closed screen no longer
    // listens.
    EXPECT_EQ(ui->text_ActiveNum->text(), "0");
}

}  // namespace
