/*
 * Drives one main-task widget through the states of the task chain and checks what it displays and
 * what a tap does. The fixture creates the widget once its base is set up. A test puts the chain
 * into a state with `SetTask`, repaints through `SetExCom` or a broadcast message, then reads the
 * widget's public nodes. Presses go through the real button, so they cover the listener as well as
 * the handler.
 */
#include "screens/menu/ExComMianTask.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/menu/MainTaskScreensTest.h"
#include "screens/menu/UIMainTaskInfo.h"
#include "ui/widgets/ExComParts.h"

namespace {

class ExComMianTaskTest : public MainTaskScreensTest {
protected:
    void SetUp() override {
        MainTaskScreensTest::SetUp();
        widget = ExComParts::Create<ExComMianTask>();
        ASSERT_TRUE(widget);
    }
    // The widget goes first, so its destructor runs before the base fixture takes its own state
    // down.
    void TearDown() override {
        widget.reset();
        MainTaskScreensTest::TearDown();
    }
    bool Shown() const { return widget->recTrans->gameObject()->IsActiveSelf(); }
    // A missing image or sprite gives an empty name, so a failed lookup shows up as a mismatch
    // rather than a null dereference.
    std::string Icon() const {
        auto* sprite = widget->image_Icon ? widget->image_Icon->sprite() : nullptr;
        return sprite ? sprite->name() : "";
    }
    /// The running look, or with `complete` the complete one.
    void ExpectLook(bool complete) const {
        EXPECT_EQ(Active(widget->recTrans_Stade1.get()), !complete);
        EXPECT_EQ(Active(widget->recTrans_Stade2.get()), complete);
        EXPECT_EQ(Active(widget->recTrans_redMainTask.get()), complete);
        EXPECT_EQ(Active(widget->recTrans_Vfx_CommUI003.get()), complete);
        EXPECT_EQ(Icon(), complete ? "Img_MainTask_002" : "Img_MainTask_003");
        EXPECT_EQ(Shaking(), complete);
    }
    // Entries of `tweens` may be null, and a different tween that happens to play doesn't count as
    // shaking.
    bool Shaking() const {
        for (const auto& tween : widget->tweens)
            if (tween && tween->id == "shake" && tween->IsPlaying()) return true;
        return false;
    }
    std::unique_ptr<ExComMianTask> widget;
};

TEST_F(ExComMianTaskTest, HiddenWhileTheFeatureIsClosedOrTheChainIsFinished) {
    struct Case {
        const char* name;
        bool featureOpen;
        bool hasTask;
        bool shown;
    };
    for (const Case& c : {Case{"open with a task", true, true, true}, Case{"feature closed", false, true, false},
                          Case{"chain finished", true, false, false}}) {
        SCOPED_TRACE(c.name);
        // The rows share this list: without the clear, the entry added by the first row would keep
        // the feature open in the second.
        auto& unlocked = OpenFuncManager::Instance().LocalData()->UnlockFuncList;
        unlocked.clear();
        if (c.featureOpen) unlocked.push_back(MainTaskFeature);
        if (c.hasTask) SetTask(2001, 3);
        else Tasks().CurMainTask.reset();
        widget->SetExCom();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ExComMianTaskTest, ARunningTaskShowsItsProgressAndATapOpensTheDetails) {
    SetTask(2001, 3);
    widget->SetExCom();
    EXPECT_EQ(widget->text_Pro->text(), " 3/10 ");
    EXPECT_EQ(widget->text_Name->text(), "招募10次");
    // 3 of 10 gives a fill of 0.3, which has no exact binary form, hence the float comparison.
    EXPECT_FLOAT_EQ(widget->slider_Pro->fillAmount(), 0.3f);
    ExpectLook(false);

    ASSERT_TRUE(widget->button_self->Press());
    EXPECT_TRUE(Showing<UIMainTaskInfo>(UIMainTaskInfo::Path));
    EXPECT_EQ(CurrentTask(), 2001);
    EXPECT_EQ(Count(100), 0);
}

TEST_F(ExComMianTaskTest, ATapOnACompleteTaskCreditsAtOnceMovesTheChainAndNeverOpensTheDetails) {
    int coinEvents = 0;
    // Counts change events for item 100, while `Count` reads the amount itself; together they tell
    // a silent credit from an announced one.
    const auto listener = ItemManager::ItemListener::Make([&](int, int) { ++coinEvents; });
    ItemManager::Instance().AddItemListener(100, listener);
    SetTask(2001, 10);
    widget->SetExCom();
    ExpectLook(true);

    ASSERT_TRUE(widget->button_self->Press());
    EXPECT_EQ(Count(100), 10);
    EXPECT_EQ(Count(103), 20);
    EXPECT_EQ(coinEvents, 0) << "credited without the per-item change events";
    EXPECT_EQ(CurrentTask(), 2002);
    EXPECT_EQ(Tasks().ReawardMainTaskList, std::vector<int>{2001});
    EXPECT_FALSE(Showing<UIMainTaskInfo>(UIMainTaskInfo::Path));
    // The chain's message refreshed the widget to the next task.
    EXPECT_EQ(widget->text_Pro->text(), " 0/5 ");
    ExpectLook(false);
    ASSERT_FALSE(dots.empty());
    // `rfind` with position 0 can only match at the start, so it returns 0 exactly when the text
    // begins with the prefix. The two "GetItem" entries counted below match the two credited
    // items, 100 and 103.
    EXPECT_EQ(dots.back().rfind("MainTaskProgress", 0), 0u);
    EXPECT_NE(dots.back().find("2001"), std::string::npos);
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [](const std::string& d) { return d.rfind("GetItem", 0) == 0; }),
              2);
}

TEST_F(ExComMianTaskTest, AWidgetGoneTakesOnlyItsOwnListenersWithIt) {
    auto other = ExComParts::Create<ExComMianTask>();
    SetTask(2001, 3);
    widget->SetExCom();
    other->SetExCom();
    // Both widgets follow the same message, so the survivor must still hear it and move from 3/10
    // to 4/10.
    widget.reset();
    SetTask(2001, 4);
    MsgManager::Instance().Broadcast(BattleMsg::UpdateMianTaskPro);  // would reach a freed widget
    EXPECT_EQ(other->text_Pro->text(), " 4/10 ");
}

}  // namespace
