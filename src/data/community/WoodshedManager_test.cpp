/*
 * Tests wood production on a controlled clock, with two levels whose intervals are 60 and 5
 * seconds. Offline credit is checked by back-dating the saved timestamp before installing; live
 * production is checked by stepping frames. The seconds left over after whole steps matter
 * throughout, because they appear both in the tick counter and in the saved timestamp.
 */
#include "data/community/WoodshedManager.h"

#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/community/CommunityTest.h"
#include "engine/core/Loop.h"

namespace {

using Lines = std::vector<std::string>;
constexpr std::int64_t Now = 1'700'000'000;

// One woodshed level: 60 s a step at normal speed, 5 wood a step, 100 of capacity.
class WoodshedManagerTest : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        TimeTools::SetDateTimeStart(Now);
        Build_WoodshedLevelConfig::SetString(
            "ID,MaxContent,ProductInterval,ProductValue,Cost,Exp,MaxExp,SkinName\n"
            "int,int,int,int,int,int,int,string\n,,,,,,,\n"
            "1,100,60,5,10,10,20,a\n2,100,5,5,20,15,50,b\n");
        // Fresh defaults, which the tests rely on for a starting stock of 200 and a double speed
        // of 200 seconds.
        CommonData::Instance = std::make_shared<CommonData>();
        Record().UnlockArea = {0};
        Record().BuildLevelDic = {{16000, 1}};
    }
    static WoodshedManager& Shed() { return WoodshedManager::Instance(); }
    static WoodshedLocalData& Data() { return Shed().Data(); }
    static void Clock(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
};

TEST_F(WoodshedManagerTest, TheUnlockFillsTheStoreAndStartsTheClockWhileOtherBuildingsAreIgnored) {
    Record().BuildLevelDic[16000] = 0;
    Shed().Install();
    // The unlock message names its building, and one for 11000 must leave the woodshed's timestamp
    // at its unset -2.
    MsgArgs other(MsgArgs::Array{11000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityBuildUlock, &other);
    EXPECT_EQ(Data().Timestamp, -2);
    Record().BuildLevelDic[16000] = 1;
    MsgArgs shed(MsgArgs::Array{16000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityBuildUlock, &shed);
    // The starting stock is not clamped to the capacity of 100, so the store counts as full at
    // once.
    EXPECT_EQ(Data().CurrentContent, 200) << "the unlock's store, even above the cap";
    EXPECT_EQ(Data().Timestamp, Now);
    EXPECT_TRUE(Community().IsShowMaxDic.at(16000)());
}

TEST_F(WoodshedManagerTest, TheOfflineGainRunsAtTheSpeedFoundAtTheStartForTheWholeAbsence) {
    struct Case {
        const char* name;
        int level;
        std::int64_t doubleEnds;
        std::int64_t away;
        int credited;
        float leftover;
        float speed;
    };
    // Credit is whole steps times 5 wood, and the rest is left over. 95 s in steps of 30 gives 3
    // steps, 15 wood and 5 s; in steps of 60, 1 step, 5 wood and 35 s. 5 s in steps of 2 gives 2
    // steps, 10 wood and 1 s. The last case stops at the capacity of 100 with nothing left over.
    const Case cases[] = {
        {"double speed still running: steps of 30 s", 1, Now + 10, 95, 15, 5, 2},
        {"double speed ended while away: normal speed throughout", 1, Now - 10, 95, 5, 35, 1},
        {"an interval of 5 at double speed steps by 2 (half to even)", 2, Now + 10, 5, 10, 1, 2},
        {"never started: a full fill from second -2", 1, -1, Now + 2, 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().BuildLevelDic[16000] = c.level;
        Data() = WoodshedLocalData{};
        Data().DoubleSpeedTimestamp = c.doubleEnds;
        Data().Timestamp = Now - c.away;
        // The counter lives in the manager and not in the record, so resetting the record does not
        // clear it.
        Shed().sInerval = 0;
        Shed().Install();
        EXPECT_EQ(Shed().ProductSpeed, c.speed);
        EXPECT_EQ(Data().CurrentContent, c.credited);
        EXPECT_EQ(Shed().sInerval, c.leftover);
        if (c.credited < 100) {
            // The timestamp stays behind by the leftover, so those seconds count towards the next
            // step. The case that fills the store is left out of this check.
            EXPECT_EQ(Data().Timestamp, Now - static_cast<std::int64_t>(c.leftover));
        }
        // Lets the next case install from scratch and settle its speed again.
        Shed().Uninstall();
    }
}

TEST_F(WoodshedManagerTest, ADoubleSpeedReplacesTheRunningOneAndEndsAtTheFirstFrameAtItsEndSecond) {
    Data().Timestamp = Now;
    Shed().Install();
    Shed().AddDoubleSpeed();
    EXPECT_EQ(Data().DoubleSpeedTimestamp, Now + 200);
    Clock(Now + 150);
    // 150 + 200 gives an end at 350; adding to the running one would give 400.
    Shed().AddDoubleSpeed();
    EXPECT_EQ(Data().DoubleSpeedTimestamp, Now + 350) << "restarted from now, not extended";
    EXPECT_EQ(Shed().ProductSpeed, 2);
    // One second before the end a frame must still leave the speed at 2; at the end second itself
    // the next frame drops it.
    Clock(Now + 349);
    engine::Loop::Step(0.1);
    EXPECT_EQ(Shed().ProductSpeed, 2);
    Clock(Now + 350);
    engine::Loop::Step(0.1);
    EXPECT_EQ(Shed().ProductSpeed, 1);
}

TEST_F(WoodshedManagerTest, TheTickCountsSpeedWeightedSecondsAndFollowsTheCreditedLeftover) {
    Data().Timestamp = Now - 95;
    Data().DoubleSpeedTimestamp = Now + 1000;
    Shed().Install();
    ASSERT_EQ(Data().CurrentContent, 15);
    // 95 s in steps of 30 leave 5 s, and the tick counter starts from them.
    ASSERT_EQ(Shed().sInerval, 5);
    // 25 more frame seconds at double speed bring the counter to 55 of 60: no tick yet.
    for (int i = 0; i < 25; ++i) engine::Loop::Step(1.0);
    EXPECT_EQ(Data().CurrentContent, 15);
    // The counter goes 57, 59, 61 and passes 60 on the third frame, which triggers the credit.
    for (int i = 0; i < 3; ++i) engine::Loop::Step(1.0);
    EXPECT_EQ(Data().CurrentContent, 20) << "30 s at steps of 30 since now - 5";
}

TEST_F(WoodshedManagerTest, AFullStoreTakesNothingMoreAndAClaimEmptiesItWithTheBuildingsMessages) {
    Data().Timestamp = Now;
    Data().CurrentContent = 98;
    Shed().Install();
    Take();
    // 98 + 5 is cut to 100. The second call is accepted although nothing fits, and the two calls
    // together log a single pair of messages.
    EXPECT_TRUE(Shed().AddContentReward(5));
    EXPECT_EQ(Data().CurrentContent, 100);
    EXPECT_TRUE(Shed().AddContentReward(5));
    EXPECT_EQ(Take(), (Lines{"msg 163 16000", "msg 162 16000"}));
    EXPECT_TRUE(Shed().IsMainRed());
    Shed().GetCurrentContentReward();
    EXPECT_EQ(Data().CurrentContent, 0);
    EXPECT_EQ(Take(), (Lines{"msg 163 16000", "msg 162 16000"}));
    EXPECT_FALSE(Shed().IsFullContent());
}

TEST_F(WoodshedManagerTest, UninstallStopsTheTick) {
    Data().Timestamp = Now;
    Shed().Install();
    Shed().Uninstall();
    // 61 s is longer than one interval, so a tick still running would have stored 5 wood.
    for (int i = 0; i < 61; ++i) engine::Loop::Step(1.0);
    EXPECT_EQ(Data().CurrentContent, 0);
}

}  // namespace
