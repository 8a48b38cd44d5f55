/*
 * Checks how the dock turns reported states into buttons under a group's entry and row, and how a
 * row folds out and in. Most tests install the fakes, report states, and compare child names, the
 * call log or the fold state. Replaced buttons leave the tree at the end of a frame, so a test
 * steps the loop before it counts children where old ones may remain. The fold tests let time pass
 * with Play. The last test leaves the fakes out and runs the factories the dock comes with.
 */
#include "screens/menu/UIMainMenuDock.h"

#include <gtest/gtest.h>

#include "screens/menu/UIMainMenuDockTest.h"

namespace {

// Walks one group through its three layouts: nothing visible, one item in the entry slot, then two
// items in the row under the group's entry.
TEST_F(UIMainMenuDockTest, AGroupShowsNothingItsOneItemOrItsEntryOverARow) {
    UseFakes();
    // BonusTask is reported before Wanted while both are hidden. That alone fixes their order in
    // the row further down, although Wanted becomes visible first.
    dock.SetButtonState(Group::Challenge, Type::BonusTask, false);
    dock.SetButtonState(Group::Challenge, Type::Wanted, false);
    EXPECT_FALSE(Root(Group::Challenge)->gameObject()->IsActiveSelf()) << "no visible item";
    EXPECT_TRUE(Children(Entry(Group::Challenge)).empty());
    EXPECT_TRUE(Children(Row(Group::Challenge)).empty());

    dock.SetButtonState(Group::Challenge, Type::Wanted, true);
    EXPECT_TRUE(Root(Group::Challenge)->gameObject()->IsActiveSelf());
    EXPECT_EQ(Children(Entry(Group::Challenge)), std::vector<std::string>{"Wanted"}) << "its own class, named without (Clone)";
    EXPECT_TRUE(Children(Row(Group::Challenge)).empty());

    // A row left out and moving: the rebuild puts it back and calls the group collapsed.
    engine::Vector3 out = Row(Group::Challenge)->localPosition();
    // The fold moves the row along x, so the rebuild has to bring 120 back to 0, while y is not
    // the fold's and has to stay 7.
    out.x = 120;
    out.y = 7;
    Row(Group::Challenge)->SetLocalPosition(out);
    dock.m_groupContentListAniState[Group::Challenge] = "expanding";
    log.clear();
    dock.SetButtonState(Group::Challenge, Type::BonusTask, true);
    engine::Loop::Step(0.05);  // the old buttons' roots go at the frame's end
    // The log was cleared just before the report, so it holds this one rebuild. The Wanted button
    // is closed and made again for the row, not moved there from the entry slot.
    EXPECT_EQ(log, (std::vector<std::string>{"close Wanted", "set BonusTask()", "set Wanted()", "set ChallengeEntry(arg)"}))
        << "items in the order of their first report, then the entry with the fold action";
    EXPECT_EQ(Children(Row(Group::Challenge)), (std::vector<std::string>{"BonusTask", "Wanted"}));
    EXPECT_EQ(Children(Entry(Group::Challenge)), std::vector<std::string>{"ChallengeEntry"});
    EXPECT_EQ(Row(Group::Challenge)->localPosition().x, 0);
    EXPECT_EQ(Row(Group::Challenge)->localPosition().y, 7);
    EXPECT_EQ(AniState(Group::Challenge), "collapsed");

    // The two items were set without an argument, so lastAction can only come from the entry. The
    // assertion ends the test before an empty function would be called.
    ASSERT_TRUE(FakeExCom::lastAction);
    FakeExCom::lastAction();
    EXPECT_EQ(AniState(Group::Challenge), "expanding") << "the entry's action folds the row out";
}

TEST_F(UIMainMenuDockTest, TheRowKeepsTheOrderOfFirstReportNotOfTheTypes) {
    UseFakes();
    dock.SetButtonState(Group::Daily, Type::DaliyTask, true);
    dock.SetButtonState(Group::Daily, Type::Sign, true);
    EXPECT_EQ(Children(Row(Group::Daily)), (std::vector<std::string>{"DaliyTask", "Sign"}));
    // Hidden and shown again, Sign keeps its place.
    dock.SetButtonState(Group::Daily, Type::Sign, false);
    dock.SetButtonState(Group::Daily, Type::Sign, true);
    // Hiding Sign left one item and showing it built the row anew, so the replaced buttons have to
    // go before the names are compared.
    engine::Loop::Step(0.05);
    EXPECT_EQ(Children(Row(Group::Daily)), (std::vector<std::string>{"DaliyTask", "Sign"}));
}

TEST_F(UIMainMenuDockTest, TheSameStateAgainOnlyRefreshesTheButtonsThatCan) {
    UseFakes();
    int rebuilt = 0;
    dock.onGroupRebuilt = [&] { ++rebuilt; };
    dock.SetButtonState(Group::Daily, Type::DaliyTask, true);
    dock.SetButtonState(Group::Daily, Type::Sign, true);
    // Both reports changed what the group shows: first DaliyTask alone in the entry slot, then a
    // row of two.
    EXPECT_EQ(rebuilt, 2);
    log.clear();
    dock.SetButtonState(Group::Daily, Type::Sign, true);
    dock.SetButtonState(Group::Daily, Type::DaliyTask, true);
    // A repeated report refreshes the whole group, not just the type it names. The two reports
    // above therefore each give these same two lines, and the log holds them twice.
    const std::vector<std::string> once = {"refresh DailyEntry", "refresh DaliyTask"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(log, twice) << "entry first, then the row; Sign has no Refresh";
    EXPECT_EQ(rebuilt, 2);
}

TEST_F(UIMainMenuDockTest, AnActivityUnderANewObjectIsOneRemovalAndOneAddition) {
    UseFakes();
    auto first = Activity(1, 3600);
    auto second = Activity(2, 7200);
    Report({first, second});
    log.clear();
    // The same pointers in the same order count as no change, so the buttons are refreshed and
    // none is closed.
    Report({first, second});
    EXPECT_EQ(log, (std::vector<std::string>{"refresh ActivityEntry", "refresh Activity", "refresh Activity"}));

    log.clear();
    auto copy = std::make_shared<ZarnetCombinationActivity>(*first);  // same content, another object
    // The pointer decides, not the content: first is no longer in the list and copy is new to it.
    // So {first, second} becomes {second, copy}, even though this report names copy first.
    Report({copy, second});
    EXPECT_EQ(log, (std::vector<std::string>{"close ActivityEntry", "close Activity", "close Activity", "set Activity(arg)",
                                             "set Activity(arg)", "set ActivityEntry(arg)"}));
    // One type was reported for this group, so the front element is the activity type and its
    // second member is the list of states. The size is asserted before the list is indexed.
    const auto& items = dock.m_groupStateDic[Group::Activity].front().second;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].m_arg, second) << "the kept one stays first, the added one goes last";
    EXPECT_EQ(items[1].m_arg, copy);
}

TEST_F(UIMainMenuDockTest, ActivityButtonsAreNamedApartByTheirInstance) {
    UseFakes();
    auto first = Activity(401, 3600);
    auto second = Activity(402, 7200);
    Report({first, second});
    // Both fakes carry the name "Activity", so the instance number in brackets is what tells the
    // two objects apart.
    EXPECT_EQ(Children(Row(Group::Activity)), (std::vector<std::string>{"Activity (401)", "Activity (402)"}));
    EXPECT_EQ(Children(Entry(Group::Activity)), std::vector<std::string>{"ActivityEntry"});
    // With one activity left there is no row: its button is built again in the entry slot and
    // still carries its number.
    Report({second});
    engine::Loop::Step(0.05);  // the old buttons' roots go at the frame's end
    EXPECT_EQ(Children(Entry(Group::Activity)), std::vector<std::string>{"Activity (402)"}) << "alone in the entry slot";
    EXPECT_TRUE(Children(Row(Group::Activity)).empty());
}

TEST_F(UIMainMenuDockTest, ARowFoldsOutByItsPivotAndBackIgnoringPressesWhileItMoves) {
    UseFakes();
    // Two items for each group, as a single one would sit in the entry slot and leave no row to
    // fold. The same two types serve both groups.
    for (Group g : {Group::Daily, Group::TimeLimitPack}) {
        dock.SetButtonState(g, Type::DaliyTask, true);
        dock.SetButtonState(g, Type::Sign, true);
    }
    // The value is the local x at which the open row rests: the same 480 for both groups, to the
    // left for Daily and to the right for TimeLimitPack.
    struct Case {
        Group group;
        float out;  // the row's width, to the side its pivot says
    } cases[] = {{Group::Daily, -480}, {Group::TimeLimitPack, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        // Folded in, the row would lie under the entry and take its taps.
        EXPECT_FALSE(Row(c.group)->gameObject()->IsActiveSelf()) << "hidden while folded in";
        dock.ChangeContentList(c.group);
        EXPECT_EQ(AniState(c.group), "expanding");
        EXPECT_TRUE(Row(c.group)->gameObject()->IsActiveSelf());
        // Stops part way through the fold, so the next press meets a moving row. The later 0.3
        // brings the total to 0.4, by which time the fold has ended.
        Play(0.1);
        dock.ChangeContentList(c.group);  // ignored while it moves
        EXPECT_EQ(AniState(c.group), "expanding");
        Play(0.3);
        EXPECT_EQ(AniState(c.group), "expanded");
        EXPECT_FLOAT_EQ(Row(c.group)->localPosition().x, c.out);

        dock.ChangeContentList(c.group);
        EXPECT_EQ(AniState(c.group), "collapsing");
        // A press while the row folds in is ignored as well: the state stays "collapsing" and does
        // not turn back to "expanding".
        dock.ChangeContentList(c.group);
        EXPECT_EQ(AniState(c.group), "collapsing");
        EXPECT_TRUE(Row(c.group)->gameObject()->IsActiveSelf()) << "shown while it folds in";
        Play(0.4);
        EXPECT_EQ(AniState(c.group), "collapsed");
        EXPECT_FLOAT_EQ(Row(c.group)->localPosition().x, 0);
        EXPECT_FALSE(Row(c.group)->gameObject()->IsActiveSelf());
    }

    // Opens Daily again and lets it finish, so that the next call finds one row open and has to
    // start two folds.
    dock.ChangeContentList(Group::Daily);
    Play(0.4);
    dock.ChangeContentList(Group::TimeLimitPack);
    EXPECT_EQ(AniState(Group::Daily), "collapsing") << "opening one row folds every other in";
    EXPECT_EQ(AniState(Group::TimeLimitPack), "expanding");
    // TimeLimitPack is still folding out at this point. Unlike a press, this call turns a moving
    // row round at once.
    dock.CollapseAllContentList();
    EXPECT_EQ(AniState(Group::TimeLimitPack), "collapsing");
    Play(0.4);
    EXPECT_FLOAT_EQ(Row(Group::Daily)->localPosition().x, 0);
    EXPECT_FLOAT_EQ(Row(Group::TimeLimitPack)->localPosition().x, 0);
}

TEST_F(UIMainMenuDockTest, AFoldEndingAfterTheDockIsGoneTouchesNothing) {
    UseFakes();
    // A second dock over the same nodes and factories, held by pointer so that it can be destroyed
    // in the middle of a fold while the nodes live on.
    auto other = std::make_unique<UIMainMenuDock>();
    other->GroupToRootTrans = dock.GroupToRootTrans;
    other->ItemToClass = dock.ItemToClass;
    other->GroupToClass = dock.GroupToClass;
    other->SetButtonState(Group::Daily, Type::DaliyTask, true);
    other->SetButtonState(Group::Daily, Type::Sign, true);
    other->ChangeContentList(Group::Daily);
    other.reset();
    Play(0.4);  // its delayed state change runs after the dock died
    // Nothing is left to compare; getting here past the late callback is the check.
    SUCCEED();
}

// The real classes behind the tables: which have `Refresh`, and that each template is there.
TEST_F(UIMainMenuDockTest, TheTablesMakeEveryClassAndOnlySomeRefresh) {
    struct Case {
        Type type;
        bool refresh;
    } items[] = {{Type::Sign, false},        {Type::DaliyTask, true},        {Type::Wanted, true},
                 {Type::BonusTask, true},    {Type::Achievement, true},      {Type::PassReward1, true},
                 {Type::PassReward2, true},  {Type::ResourceGrowPack, false}, {Type::ChapterGrowPack, false},
                 {Type::CombinationActivity, true}};
    // The trace puts the type's number into a failure message, which would otherwise not say which
    // row of the table failed.
    for (const Case& c : items) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A type without a factory makes at() throw, so the test fails instead of adding an empty
        // entry. Refresh then runs on a button that never had SetExCom called.
        auto button = dock.ItemToClass.at(c.type)();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Refresh(), c.refresh);
    }
    struct GroupCase {
        Group group;
        bool refresh;
    } groups[] = {{Group::Daily, true}, {Group::Challenge, false}, {Group::Fund, true},
                  {Group::TimeLimitPack, false}, {Group::Activity, true}};
    // Fund is checked here although the fixture gives it no root, since making an entry button
    // needs just the factory.
    for (const GroupCase& c : groups) {
        SCOPED_TRACE(static_cast<int>(c.group));
        auto button = dock.GroupToClass.at(c.group)();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Refresh(), c.refresh);
    }
}

}  // namespace
