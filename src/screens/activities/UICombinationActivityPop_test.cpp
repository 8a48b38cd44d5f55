/*
 * Checks the entry pop-ups from button press to result: the click event, the opened container and
 * the single run of the callback, then the cases where no container may open. It also checks the
 * tips pop-up block by block. The fixture puts one sample activity in the manager and registers
 * the screens, since the go-to button needs both before it can open a container.
 */
#include "screens/activities/UICombinationActivityPop.h"

#include <gtest/gtest.h>

#include "data/activities/ZarnetActivityManager.h"
#include "engine/core/Loop.h"
#include "screens/activities/ActivitiesScreenSlots.h"
#include "screens/activities/ActivityTestKit.h"
#include "screens/activities/TrialTestTables.h"
#include "config/CombinationActivityConfig.h"
#include "screens/activities/UICombinationActivityMain.h"
#include "ui/testing/PaidScreenTestBase.h"

namespace {

/// The entry pop-ups and the tips pop-up over the sample's activity 1, whose row names the
/// fruit-slot container.
class EntryPopTest : public PaidScreenTestBase {
protected:
    void SetUp() override {
        PaidScreenTestBase::SetUp();
        ActivityTestKit::FreshRecords();
        activity = ActivityTestKit::SampleActivity(86400);
        ZarnetActivityManager& m = ZarnetActivityManager::Instance();
        // The go-to handler looks for this same object in the manager's list, so the sample has to
        // be in its records before a pop-up is opened.
        m.activityRecordList.assign({activity});
        m.DropCache(4);
        ActivitiesScreenSlots::Regist();
        InstallAwardScreens();
    }
    void TearDown() override {
        activity.reset();
        TaskByPoolManager::Instance().Uninstall();
        PaidScreenTestBase::TearDown();
    }
    template <class T>
    T* Open(const UIManager::ShowArgs& args) {
        T* ui = Show<T>(T::Path, args);
        engine::Loop::Step(0.02);
        return ui;
    }
    /// Lets the close tweens end.
    static void Settle() {
        // Ten steps of 0.05 advance the loop by 0.5 in total.
        for (int i = 0; i < 10; ++i) engine::Loop::Step(0.05);
    }
    std::shared_ptr<ZarnetCombinationActivity> activity;
    int chained = 0;
    std::function<void()> chain = [this] { ++chained; };
};

TEST_F(EntryPopTest, EverySixEntryPopUpOpensTheContainerOnceAndContinuesTheChain) {
    // All six are opened before the loop starts, so the earlier ones are pressed while later ones
    // are still up.
    const std::vector<UICombinationActivityPop*> pops = {
        Open<UICombinationActivityPopAXing>({activity, chain}), Open<UICombinationActivityPopBNZ>({activity, chain}),
        Open<UICombinationActivityPopBZP>({activity, chain}), Open<UICombinationActivityPopMaLiang>({activity, chain}),
        Open<UICombinationActivityPopT800>({activity, chain}), Open<UICombinationActivityPopTZGZ>({activity, chain})};
    for (UICombinationActivityPop* pop : pops) {
        ASSERT_TRUE(pop && pop->button_Goto);
        SCOPED_TRACE(pop->AssetsName());
        // Events pile up over the loop, so the count before the press is the base for expecting
        // exactly one more.
        const std::size_t clicks = Events("ClickBtn").size();
        chained = 0;
        // Removes the container opened by the previous pop-up; otherwise the lookup below could
        // find that one and pass without a new opening.
        UIManager::Instance().Close(UICombinationActivityFruitSlot::Path, false, false, true);
        pop->button_Goto->Press();
        Settle();
        const std::vector<std::string> events = Events("ClickBtn");
        ASSERT_EQ(events.size(), clicks + 1);
        for (const std::string& part : {std::string("CombinationActivityEntryPop"), pop->AssetsName(),
                                        pop->button_Goto->gameObject()->name()})
            EXPECT_NE(events.back().find(part), std::string::npos) << part;
        auto* container = Showing<UICombinationActivityFruitSlot>(UICombinationActivityFruitSlot::Path);
        ASSERT_TRUE(container);
        EXPECT_EQ(container->activity, activity);
        EXPECT_FALSE(pop->IsShowing());
        EXPECT_EQ(chained, 1);
        // The press has already emptied the stored callback, so this further close must leave the
        // count at 1.
        pop->OnClickClose();
        EXPECT_EQ(chained, 1) << "the chain goes on once per show";
    }
}

TEST_F(EntryPopTest, AnEndedActivitysGoToOpensNothingButStillClosesOnce) {
    auto* pop = Open<UICombinationActivityPopBNZ>({activity, chain});
    ASSERT_TRUE(pop);
    // Moves the end one second into the past after the pop-up is up. The activity stays in the
    // manager's list, so its ended state is what stops the go-to, and neither a click event nor a
    // container follows.
    activity->endTime = TimeTools::GetTimeStamp() - 1;
    const std::size_t clicks = Events("ClickBtn").size();
    pop->button_Goto->Press();
        Settle();
    EXPECT_EQ(Events("ClickBtn").size(), clicks);
    EXPECT_FALSE(Showing<UICombinationActivityFruitSlot>(UICombinationActivityFruitSlot::Path));
    EXPECT_FALSE(pop->IsShowing());
    EXPECT_EQ(chained, 1);
    // Opened with the activity alone, which leaves the callback empty and takes the close path
    // that has nothing to run.
    auto* quiet = Open<UICombinationActivityPopT800>({activity});
    ASSERT_TRUE(quiet && quiet->button_Close);
    quiet->button_Close->Press();
    Settle();
    EXPECT_FALSE(quiet->IsShowing()) << "without a callback it just closes";
}

TEST_F(EntryPopTest, ARowNamingAnUnregisteredScreenOpensNothing) {
    // Config hands out a const row, so the cast is needed to replace its screen name with a path
    // that no screen is registered under.
    const_cast<CombinationActivityConfig*>(activity->Config())->UI = "../../LocalData/AccountLocalData.bin";
    auto* pop = Open<UICombinationActivityPopAXing>({activity, chain});
    ASSERT_TRUE(pop);
    pop->button_Goto->Press();
        Settle();
    EXPECT_TRUE(LoggedError("cannot open ../../LocalData/AccountLocalData.bin"));
    // The failed opening does not stop the handler, which still closes the pop-up and runs the
    // callback.
    EXPECT_EQ(chained, 1);
}

TEST_F(EntryPopTest, TheTipsPopUpShowsOnlyItsKindsBlock) {
    // Runs one past the last block: kind 6 equals no n from 0 to 5, so all blocks must be off. Odd
    // kinds are closed with the go-to button and even ones with the close button, which covers
    // both handlers.
    for (int kind = 0; kind <= UICombinationActivityTipsPop::Kinds; ++kind) {
        SCOPED_TRACE(kind);
        auto* tips = Open<UICombinationActivityTipsPop>({kind});
        ASSERT_TRUE(tips);
        for (int n = 0; n < UICombinationActivityTipsPop::Kinds; ++n) {
            ASSERT_TRUE(tips->recTrans_Tips[n]);
            EXPECT_EQ(tips->recTrans_Tips[n]->gameObject()->IsActiveSelf(), n == kind) << n;
        }
        (kind % 2 ? tips->button_Goto : tips->button_Close)->Press();
        Settle();
        EXPECT_FALSE(tips->IsShowing());
    }
}

}  // namespace
