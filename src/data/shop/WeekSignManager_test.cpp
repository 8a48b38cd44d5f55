/*
 * Checks the sign-in against a clock that the tests set by hand, with the local day starting at a
 * known second. The fixture loads three config rows, gives the manager a record and collects the
 * broadcasts. Claims are made directly through NextSign; the last test alone installs the manager
 * and drives it through the new-day delegate.
 */
#include "data/shop/WeekSignManager.h"

#include <gtest/gtest.h>

#include "config/WeekSignConfig.h"
#include "data/account/FuncRecordManager.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace {

// A UTC midnight, with the local zone at UTC, so day starts are plain multiples.
constexpr std::int64_t Day0 = 1'700'006'400;
constexpr std::int64_t Day = TimeTools::DaySeconds;

/// Three sign-in days over a fresh record.
class WeekSignManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SystemClock::SetLocalOffset(0);
        // One hour into the day, so a claim made without moving the clock stores Day0 + Day.
        At(Day0 + 3600);
        WeekSignConfig::SetString("h\nh\nh\n1,0,100|10,a,0,1,0\n2,0,101|20,b,0,2,0\n3,0,102|30,c,0,3,0\n");
        WeekSignConfig::SetValue();
        FuncRecordManager::Instance().SwitchToCloudData();
        Sign().SwitchToCloudData();
        MsgManager::Instance().Register(BattleMsg::WeekSingn, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            signs.push_back(a == nullptr);
        }));
    }
    void TearDown() override {
        // Does nothing in tests that never installed, because the listening flag is still false
        // there.
        Sign().Uninstall();
        engine::SystemClock::SetLocalOffset(std::nullopt);
        EngineTest::TearDown();
    }
    static WeekSignManager& Sign() { return WeekSignManager::Instance(); }
    static WeekSignLocalData& Data() { return *Sign().LocalData(); }
    static void At(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    /// One entry per `WeekSingn` broadcast: whether it came without payload.
    std::vector<bool> signs;
};

TEST_F(WeekSignManagerTest, AClaimWaitsForTheNextLocalMidnightEvenWhenMadeAMinuteBeforeIt) {
    EXPECT_TRUE(Sign().IsWeekSignAble()) << "a fresh record claims at once";
    EXPECT_TRUE(Sign().IsRed());
    // At 23:59 the wait is 60 seconds, not 24 hours from the claim.
    At(Day0 + Day - 60);
    Sign().NextSign();
    EXPECT_EQ(Data().SignDay, 1);
    EXPECT_EQ(Data().NextDay0, Day0 + Day);
    EXPECT_EQ(signs, std::vector<bool>{true});
    struct Case {
        std::int64_t at;
        bool able;
    };
    // One second to either side of the stored midnight, and the midnight itself, which still
    // refuses because the comparison is strict.
    for (const Case& c : {Case{Day0 + Day - 1, false}, Case{Day0 + Day, false}, Case{Day0 + Day + 1, true}}) {
        At(c.at);
        EXPECT_EQ(Sign().IsWeekSignAble(), c.able) << c.at - Day0;
        EXPECT_EQ(Sign().IsRed(), c.able);
    }
}

TEST_F(WeekSignManagerTest, AClaimBeforeMidnightChangesNothing) {
    Sign().NextSign();
    // Drops the first claim's broadcast, so whatever is recorded afterwards comes from the refused
    // one.
    signs.clear();
    Sign().NextSign();
    EXPECT_EQ(Data().SignDay, 1);
    EXPECT_EQ(Data().NextDay0, Day0 + Day);
    EXPECT_TRUE(signs.empty());
}

TEST_F(WeekSignManagerTest, SkippedDaysAreNotLostAndTheRunEndsAfterTheLastRow) {
    Sign().NextSign();
    At(Day0 + 4 * Day + 3600);  // three days without a claim
    ASSERT_TRUE(Sign().IsWeekSignAble());
    Sign().NextSign();
    EXPECT_EQ(Data().SignDay, 2) << "the claim takes day 2's row";
    EXPECT_EQ(Data().NextDay0, Day0 + 5 * Day);
    EXPECT_FALSE(Sign().IsAllWeekSignOver());
    // One second past the midnight stored by the second claim; the third brings SignDay to 3, the
    // row count.
    At(Day0 + 5 * Day + 1);
    Sign().NextSign();
    EXPECT_TRUE(Sign().IsAllWeekSignOver());
    // The last claim stored Day0 + 6 * Day, which has passed, so the refusal below comes from the
    // row count alone.
    At(Day0 + 9 * Day);
    EXPECT_FALSE(Sign().IsWeekSignAble());
    EXPECT_FALSE(Sign().IsRed());
}

TEST_F(WeekSignManagerTest, TheInstallMarksTheDayAndEachNewDayBroadcastsWithoutPayloadUntilUninstalled) {
    FuncRecordManager& records = FuncRecordManager::Instance();
    // Install marks the day only while this is true, so the check after it would prove nothing
    // otherwise.
    ASSERT_TRUE(records.IsOneOpenFunc(WeekSignManager::FuncName));
    Sign().Install();
    Sign().Install();  // a second install must not listen twice
    EXPECT_FALSE(records.IsOneOpenFunc(WeekSignManager::FuncName));
    At(Day0 + Day + 10);
    records.NewDayAction.Invoke();
    // A single entry shows both that the handler was added once and that Install itself broadcasts
    // nothing.
    EXPECT_EQ(signs, std::vector<bool>{true});
    EXPECT_FALSE(records.IsOneOpenFunc(WeekSignManager::FuncName)) << "the new day is marked";
    Sign().Uninstall();
    records.NewDayAction.Invoke();
    EXPECT_EQ(signs.size(), 1u);
}

}  // namespace
