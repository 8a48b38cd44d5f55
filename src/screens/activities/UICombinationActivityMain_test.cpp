/*
 * Opens the four concrete tab containers through a shared fixture and checks which tabs they
 * build, which one they open on, when their red dots light, how they treat the HUD and what runs
 * when they close. The tests change the activity's records and the held currency, open a container
 * or call its refresh, then read the result from its toggles, dots and counter. A closed container
 * is reused by the next show, so two of the tests close and reopen one screen and go on using the
 * first pointer.
 */
#include "screens/activities/UICombinationActivityMain.h"

#include <gtest/gtest.h>

#include "screens/activities/ContainerTest.h"

namespace {

TEST_F(ContainerTest, EachContainerBuildsItsTabsFromItsTemplate) {
    const struct {
        UICombinationActivityMain* ui;
        // Indexed by tab position, so a false marks a position without a toggle and does not
        // shorten the list: the by-day container has {false, true, true}, which keeps its pass at
        // 1 and its gacha at 2, as in the normal container.
        std::vector<bool> tabs;
    } cases[] = {
        {Open<UICombinationActivityNormal>(), {true, true, true}},
        {Open<UICombinationActivityNormalByDay>(), {false, true, true}},
        {Open<UICombinationActivityWheelSlot>(), {true, true, true, true}},
        {Open<UICombinationActivityFruitSlot>(), {true, true, true, true}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.ui);
        SCOPED_TRACE(c.ui->AssetsName());
        ASSERT_EQ(c.ui->toggleList.size(), c.tabs.size());
        for (std::size_t i = 0; i < c.tabs.size(); ++i) EXPECT_EQ(static_cast<bool>(c.ui->toggleList[i]), c.tabs[i]) << i;
        EXPECT_TRUE(c.ui->IsAdaptAnchors());
    }
    // The initialisers opened all four containers before the loop began, so one look at the log
    // here covers all their templates.
    EXPECT_FALSE(LoggedError("the template lacks a node")) ;
}

TEST_F(ContainerTest, TheOpeningTabFollowsTheArgumentTheCurrencyAndTheClaimableRewards) {
    enum Setup { None, Held, Task, Trial, Pass, NoFreePack };
    const struct {
        const char* why;
        std::vector<Setup> setup;
        std::optional<int> given;
        // Expected opening position per container. They differ where a container lacks a tab: with
        // Trial and Pass the slot container opens 3, while the other two have no trial and open 1;
        // with Task, Pass and Trial the by-day one has an empty position 0 and opens 1.
        int slot, normal, byDay;
        bool giftPack;
    } cases[] = {
        {"a tab argument wins over everything", {Held, Task}, 1, 1, 1, 1, false},
        {"a tab argument opens no gift packs", {}, 2, 2, 2, 2, false},
        {"the held currency reaching the threshold opens the gacha", {Held, Task, Pass, Trial}, {}, 2, 2, 2, false},
        {"a task reward first", {Task, Pass, Trial}, {}, 0, 0, 1, false},
        {"then the trial (slot containers only)", {Trial, Pass}, {}, 3, 1, 1, false},
        {"then the pass", {Pass}, {}, 1, 1, 1, false},
        {"nothing to claim: the gacha, with the free pack offered", {}, {}, 2, 2, 2, true},
        {"no free pack left: the gacha alone", {NoFreePack}, {}, 2, 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Fresh();
        // Starting from zero keeps the currency rule out of the rows without Held; Held then
        // raises the count to 5, which is enough to reach the threshold.
        Hold(Invitation, 0);
        for (Setup s : c.setup) {
            if (s == Held) Hold(Invitation, 5);
            if (s == Task) MakeTaskClaimable();
            if (s == Trial) activity->FuncTrial()->CompleteLevel();
            if (s == Pass) activity->PurchasedProgress = 100000;
            if (s == NoFreePack) TakeFreePack();
        }
        UIManager::ShowArgs args{activity};
        // Without a given tab the arguments hold the activity alone, and the container has to
        // choose.
        if (c.given) args.push_back(*c.given);
        auto* slot = Open<UICombinationActivityWheelSlot>(args);
        ASSERT_TRUE(slot);
        EXPECT_EQ(On(*slot), c.slot);
        // Asked before the pop-up is closed below. Closing it there lets the check at the end of
        // the loop body notice a pop-up opened by one of the normal containers.
        EXPECT_EQ(Showing<GiftPop>(GiftPop::Path) != nullptr, c.giftPack);
        UIManager::Instance().Close(GiftPop::Path, false, false, true);
        UIManager::Instance().Close(UICombinationActivityWheelSlot::Path, false, false, true);
        auto* normal = Open<UICombinationActivityNormal>(args);
        ASSERT_TRUE(normal);
        EXPECT_EQ(On(*normal), c.normal);
        UIManager::Instance().Close(UICombinationActivityNormal::Path, false, false, true);
        auto* byDay = Open<UICombinationActivityNormalByDay>(args);
        ASSERT_TRUE(byDay);
        EXPECT_EQ(On(*byDay), c.byDay);
        UIManager::Instance().Close(UICombinationActivityNormalByDay::Path, false, false, true);
        EXPECT_FALSE(Showing<GiftPop>(GiftPop::Path)) << "only the slot containers offer packs";
    }
}

TEST_F(ContainerTest, AReusedContainerOnTheSameTabRefreshesItOnceAndKeepsTheToggles) {
    auto* ui = Open<UICombinationActivityFruitSlot>({activity, int{1}});
    ASSERT_TRUE(ui);
    UIManager::Instance().Close(UICombinationActivityFruitSlot::Path, false, false, true);
    int refreshes = 0;
    const auto original = ui->toggleRefreshActionList[1];
    // Replaced after the close, so the first show is not counted. That the wrapper still runs on
    // the second show means the list was kept and not rebuilt.
    ui->toggleRefreshActionList[1] = [&] {
        ++refreshes;
        original();
    };
    // Tab 1 is still on from the first show, so selecting it again raises no change event. The
    // redraw has to come from the stored refresh action, which is why one refresh and zero changes
    // are expected together.
    int changes = 0;
    for (const auto& toggle : ui->toggleList) toggle->onValueChanged().AddListener([&](bool) { ++changes; });
    EXPECT_EQ(Open<UICombinationActivityFruitSlot>({activity, int{1}}), ui) << "the same screen object";
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(On(*ui), 1);
}

TEST_F(ContainerTest, RedDotsFollowTheirRecords) {
    auto* slot = Open<UICombinationActivityWheelSlot>({activity, int{3}});
    ASSERT_TRUE(slot);
    slot->RefreshTabRedTip();
    EXPECT_FALSE(Red(*slot, Tab::toggle_Task));
    EXPECT_FALSE(Red(*slot, Tab::toggle_PassReward));
    EXPECT_FALSE(Red(*slot, Tab::toggle_Trial));
    EXPECT_TRUE(Red(*slot, Tab::toggle_Gacha)) << "a free pack lights the gacha dot";
    auto* byDay = Open<UICombinationActivityNormalByDay>({activity, int{1}});
    ASSERT_TRUE(byDay);
    EXPECT_FALSE(byDay->redTipList[0]) << "no task dot";
    // The free pack that lit the slot container's dot is still there, so the two kinds judge the
    // gacha dot by different rules.
    EXPECT_FALSE(Red(*byDay, Tab::toggle_Gacha)) << "packs do not count here";
    TakeFreePack();
    MakeTaskClaimable();
    activity->PurchasedProgress = 100000;
    activity->FuncTrial()->CompleteLevel();
    slot->RefreshTabRedTip();
    EXPECT_TRUE(Red(*slot, Tab::toggle_Task));
    EXPECT_TRUE(Red(*slot, Tab::toggle_PassReward));
    EXPECT_TRUE(Red(*slot, Tab::toggle_Trial));
    // The test has not set the currency yet, so the expected value is read from the activity. The
    // 10 held next make the draws claimable and allow a plain true.
    EXPECT_EQ(Red(*slot, Tab::toggle_Gacha), activity->HasGachaRewardUnClaim()) << "no pack left: the draws decide";
    Hold(Invitation, 10);
    ASSERT_TRUE(activity->HasGachaRewardUnClaim());
    slot->RefreshTabRedTip();
    EXPECT_TRUE(Red(*slot, Tab::toggle_Gacha));
    // The by-day container was opened before the records changed, so its dots are recomputed
    // before they are read.
    byDay->RefreshTabRedTip();
    EXPECT_TRUE(Red(*byDay, Tab::toggle_PassReward));
    EXPECT_TRUE(Red(*byDay, Tab::toggle_Gacha));
}

TEST_F(ContainerTest, ClosingShowsTheHudTellsTheHomePageAndRunsTheCallbackOnce) {
    int callbacks = 0;
    int told = 0;
    // The listener refers to a local variable, so the key is kept to remove it before the test
    // returns.
    const engine::HandlerKey key = ActivityScreenEvents::CombinationActivityClosed().Add([&] { ++told; });
    auto* ui = Open<UICombinationActivityWheelSlot>({activity, int{2}, std::function<void()>([&] { ++callbacks; })});
    ASSERT_TRUE(ui);
    ui->OnClickClose();
    Settle();
    EXPECT_TRUE(HudShowing()) << "the closing container no longer hides it";
    // A second close of a screen already closed: the event for the home page fires again, giving
    // 2, while the callback was used up by the first close and stays at 1.
    ui->OnClickClose();
    ActivityScreenEvents::CombinationActivityClosed().Remove(key);
    EXPECT_FALSE(Showing<UICombinationActivityWheelSlot>(UICombinationActivityWheelSlot::Path));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(HudShowing());
}

TEST_F(ContainerTest, TheHudStaysHiddenWhileAContainerShows) {
    ASSERT_TRUE(Open<UICombinationActivityNormal>({activity, int{0}}));
    // Asks for the HUD while the container is up. One frame later it must be hidden again, so
    // hiding it once at the opening would not be enough.
    UIManager::Instance().Show(HudPath);
    engine::Loop::Step(0.02);
    EXPECT_FALSE(HudShowing());
    UIManager::Instance().Close(UICombinationActivityNormal::Path, false, false, true);
    UIManager::Instance().Show(HudPath);
    engine::Loop::Step(0.02);
    EXPECT_TRUE(HudShowing()) << "closed, the container leaves the HUD alone";
}

TEST_F(ContainerTest, AnEndedActivityClosesThePopUpsAndTheContainerWithoutTheirCallbacks) {
    int callbacks = 0;
    auto* ui = Open<UICombinationActivityWheelSlot>({activity, int{2}, std::function<void()>([&] { ++callbacks; })});
    ASSERT_TRUE(ui);
    Hold(Invitation, 0);
    ui->RefreshRes();
    ASSERT_TRUE(ui->button_Plus && ui->button_Plus->Press());
    ASSERT_TRUE(Showing<GiftPop>(GiftPop::Path));

    auto other = ActivityTestKit::SampleActivity(86400);
    ZarnetActivityManager::Instance().OnActivityStateChanged.Invoke(*other);
    ZarnetActivityManager::Instance().OnActivityStateChanged.Invoke(*activity);
    EXPECT_TRUE(Showing<UICombinationActivityWheelSlot>(UICombinationActivityWheelSlot::Path))
        << "another activity, or its own still running: nothing happens";

    // Raises the count without redrawing the counter. A return callback from the gift packs would
    // redraw it as 7, so the 0 drawn earlier must still stand.
    Hold(Invitation, 7);
    End();
    Settle();
    EXPECT_FALSE(Showing<GiftPop>(GiftPop::Path));
    EXPECT_FALSE(Showing<UICombinationActivityWheelSlot>(UICombinationActivityWheelSlot::Path));
    EXPECT_EQ(ui->text_Res->text(), "0") << "the gift packs' return callback did not run";
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ContainerTest, TheTabsCallbacksMoveBetweenTabs) {
    // Opens on the gacha so that the move to 1 can be seen; this container keeps the base plus
    // handler, which selects position 1.
    auto* byDay = Open<UICombinationActivityNormalByDay>({activity, int{2}});
    ASSERT_TRUE(byDay && byDay->button_Plus);
    byDay->button_Plus->Press();
    EXPECT_EQ(On(*byDay), 1) << "the plus lands on the pass";
    auto* slot = Open<UICombinationActivityFruitSlot>({activity, int{1}});
    ASSERT_TRUE(slot && slot->exCom_PassReward);
    slot->exCom_PassReward->onPassRewardPlus();
    EXPECT_EQ(On(*slot), 0) << "the pass's plus lands on the tasks";
    slot->ShowStopAni(true);
    EXPECT_TRUE(slot->button_StopAni->gameObject()->IsActiveSelf());
    UIManager::Instance().Close(UICombinationActivityFruitSlot::Path, false, false, true);
    // The result can be dropped because the same screen object comes back, so the earlier pointer
    // still refers to it.
    Open<UICombinationActivityFruitSlot>({activity, int{1}});
    EXPECT_FALSE(slot->button_StopAni->gameObject()->IsActiveSelf()) << "hidden at every show";
}

}  // namespace
