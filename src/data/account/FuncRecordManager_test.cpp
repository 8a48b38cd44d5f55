/*
 * Checks day numbers, once-a-day records, counters and the new-day event with a clock set by hand.
 * The fixture installs the manager after setting the clock, because `Install` takes the current
 * day as its baseline, and uninstalls it before the engine is torn down.
 */
#include "data/account/FuncRecordManager.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"

namespace {

// 2023-11-14 22:13:20 UTC, 06:13:20 next day in the game's zone.
constexpr std::int64_t Now = 1'700'000'000;

class FuncRecordManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::SetDateTimeStart(Now);
        M().Install();
    }
    void TearDown() override {
        M().Uninstall();
        EngineTest::TearDown();
    }
    FuncRecordManager& M() { return FuncRecordManager::Instance(); }
};

TEST_F(FuncRecordManagerTest, DayNumbersAndTheNextBoundary) {
    // 28800 is the zone offset of eight hours; Now falls 22400 seconds into local day 19676.
    EXPECT_EQ(M().GetNowDay(), (Now + 28800) / 86400);
    EXPECT_EQ(M().TodayEndDownSecond(), 86400 - (Now + 28800) % 86400);
    EXPECT_EQ(M().TodayEndStampSC(), Now + M().TodayEndDownSecond());
}

TEST_F(FuncRecordManagerTest, OnceADayActionIsDueAgainAfterTheBoundary) {
    EXPECT_TRUE(M().IsOneOpenFunc("BonusTask"));
    EXPECT_EQ(M().GetFuncTime("BonusTask"), -1);
    EXPECT_EQ(M().OpenFuncDisNowDay("BonusTask"), -1);
    M().SaveOneOpenFunc("BonusTask");
    EXPECT_FALSE(M().IsOneOpenFunc("BonusTask"));
    EXPECT_EQ(M().GetFuncTime("BonusTask"), Now);
    EXPECT_EQ(M().OpenFuncDisNowDay("BonusTask"), 0);

    // Little more than six hours before Now, yet on the previous day: days are counted by
    // boundaries, not by spans of 24 hours.
    M().SetFuncTime("BonusTask", M().TodayEndStampSC() - 86400 - 1);
    EXPECT_TRUE(M().IsOneOpenFunc("BonusTask")) << "a second before today's start";
    EXPECT_EQ(M().OpenFuncDisNowDay("BonusTask"), 1);

    M().RemoveFuncSave("BonusTask");
    EXPECT_EQ(M().GetFuncTime("BonusTask"), -1);
}

TEST_F(FuncRecordManagerTest, CountersStartAtZero) {
    EXPECT_EQ(M().GetFuncNum("UIRecruitAsk"), 0);
    M().AddFuncNum("UIRecruitAsk");
    M().AddFuncNum("UIRecruitAsk", 4);
    EXPECT_EQ(M().GetFuncNum("UIRecruitAsk"), 5);
    M().SetFuncNum("UIRecruitAsk", 9);
    EXPECT_EQ(M().GetFuncNum("UIRecruitAsk"), 9);
    M().ResetFuncNum("UIRecruitAsk");
    EXPECT_EQ(M().GetFuncNum("UIRecruitAsk"), 0);
}

TEST_F(FuncRecordManagerTest, NewDayFiresOncePerChangeEvenAcrossSeveralDays) {
    int days = 0;
    M().NewDayAction.Add([&] { ++days; });
    // Runs the update event with the day unchanged.
    engine::Loop::Step(0.02);
    EXPECT_EQ(days, 0);
    // Three days at once still raise one event, and the second step finds the new day already
    // stored.
    TimeTools::SetDateTimeStart(Now + 3 * 86400);
    engine::Loop::Step(0.02);
    engine::Loop::Step(0.02);
    EXPECT_EQ(days, 1);
    M().Uninstall();
    // `Uninstall` removed the handler, so this jump goes unseen.
    TimeTools::SetDateTimeStart(Now + 5 * 86400);
    engine::Loop::Step(0.02);
    EXPECT_EQ(days, 1);
}

}  // namespace
