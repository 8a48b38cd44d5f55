/*
 * Drives the goose roc through unlocks, claims, waits and day changes with a game clock that the
 * tests set by hand. The fixture loads two level rows and default common data, Unlock builds the
 * roc through the community message, and At followed by Frame lets a chosen moment reach the
 * per-frame timer. Most expectations read the saved record directly beside the public state, so a
 * change to the meaning of its fields shows up here.
 */
#include "data/community/GooseRocManager.h"

#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/community/CommunityTest.h"
#include "engine/core/Loop.h"
#include "framework/TimeTools.h"

namespace {

// Midnight of the epoch day plus 43200 seconds. The longest same-day run ends 9000 seconds later,
// so no test slips into the next day by accident.
constexpr std::int64_t Noon = 1'700'000'000 - 1'700'000'000 % 86400 + 43200;

/// The goose roc over two level rows with three rewards each, at the default waits
/// [360, 720, 720] and two extra eggs a day.
class GooseRocManagerTest : public CommunityTest {
protected:
    // A new CommonData is made for each test because some tests change the extra-egg chance, which
    // would otherwise leak into the next one.
    void SetUp() override {
        CommunityTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        Build_GooseRocLevelConfig::SetString(
            "h\nh\nh\n15001,100;101;106,500;10;50,60;10;30,0,50,10,30,,\n15002,100;101;106,800;15;80,60;10;30,0,80,10,70,,\n");
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "15000,0,0,,,0,0,,Prefabs/UI/Community/GooseRoc/Canvas_Build_GooseRocRankUp,0\n");
        FuncRecordManager::Instance().SwitchToCloudData();
        Goose().SwitchToCloudData();
        At(Noon);
    }
    void TearDown() override {
        Goose().Uninstall();
        CommunityTest::TearDown();
    }
    static GooseRocManager& Goose() { return GooseRocManager::Instance(); }
    static GooseRocLocalData& Data() { return *Goose().LocalData(); }
    static void At(std::int64_t now) { TimeTools::SetDateTimeStart(now); }
    /// Builds the goose roc as the community announces it.
    static void Unlock() {
        // The manager is installed first so that it is already listening when the build message
        // goes out.
        Goose().Install();
        MsgArgs args(MsgArgs::Array{GooseRocManager::ID});
        MsgManager::Instance().Broadcast(BattleMsg::CommunityBuildUlock, &args);
    }
    static void Frame() { engine::Loop::Step(0.02); }
};

// The record is first filled with a used-up state, so each expected value proves a reset and not a
// default.
TEST_F(GooseRocManagerTest, TheUnlockRefreshesTheDayAndLaysARegularEggAtOnce) {
    Data().TodayTimeIndex = 2;
    Data().GooseOtherTodayNum = 2;
    Data().DropRewardIndex = GooseRocManager::NoEgg;
    Unlock();
    EXPECT_EQ(Goose().CurGooseState(), 1);
    EXPECT_EQ(Data().TodayTimeIndex, -1);
    EXPECT_EQ(Data().GooseOtherTodayNum, 0);
    EXPECT_EQ(Data().Timestamp, 0);
    // Three waits minus the index -1 give four regular eggs, the lying one included.
    EXPECT_EQ(Goose().EggsLeftToday(), 4);
    EXPECT_TRUE(Goose().IsHaveDan());
    EXPECT_FALSE(FuncRecordManager::Instance().IsOneOpenFunc(GooseRocManager::FuncName)) << "refreshed today";
    EXPECT_EQ(Only("msg 16"), (std::vector<std::string>{"msg 163 15000", "msg 162 15000"}));
    EXPECT_TRUE(CommunityManager::Instance().IsShowMaxDic.at(GooseRocManager::ID)());
    EXPECT_TRUE(CommunityManager::Instance().IsShowRedDic.at(GooseRocManager::ID)());
}

// Covers a zero weight at the front, which only draw 0 picks, a zero weight in the middle, which
// is passed over, an empty list, and a draw above the sum, which falls back to index 0. For 5, 0,
// 5 the totals are 5, 5, 10, so draw 5 gives index 0 and draw 6 gives index 2.
TEST_F(GooseRocManagerTest, TheWeightedPickTakesTheFirstRunningTotalThatReachesTheDraw) {
    struct Case {
        std::vector<int> weights;
        int c;
        int index;
    };
    for (const Case& c : {Case{{0, 5, 5}, 0, 0}, Case{{0, 5, 5}, 1, 1}, Case{{0, 5, 5}, 5, 1}, Case{{0, 5, 5}, 6, 2},
                          Case{{0, 5, 5}, 10, 2}, Case{{5, 0, 5}, 5, 0}, Case{{5, 0, 5}, 6, 2}, Case{{}, 0, 0},
                          Case{{3, 3}, 7, 0}})
        EXPECT_EQ(GooseRocManager::PickByWeight(c.weights, c.c), c.index) << c.c;
}

TEST_F(GooseRocManagerTest, AFullChanceOfOneAlwaysLaysAFullEgg) {
    Build_GooseRocLevelConfig::SetString("h\nh\nh\n15001,100;101,1;1,1;1,1,50,10,30,,\n");
    Build_GooseRocLevelConfig::SetValue();
    for (int i = 0; i < 20; ++i) {
        Goose().RandomReward(false);
        ASSERT_EQ(Data().DropRewardIndex, GooseRocManager::FullEgg);
    }
    // Weights 0, 7, 0 give the totals 0, 7, 7: draw 0 takes index 0 and draws 1 to 7 take index 1,
    // so index 2 is out of reach.
    Build_GooseRocLevelConfig::SetString("h\nh\nh\n15001,100;101;106,1;1;1,0;7;0,0,50,10,30,,\n");
    Build_GooseRocLevelConfig::SetValue();
    for (int i = 0; i < 50; ++i) {
        Goose().RandomReward(false);
        ASSERT_NE(Data().DropRewardIndex, 2) << "a weight-0 entry after the first is never picked";
    }
}

// The eggs lie at noon and at 360, 1080 and 1800 seconds after it, each claimed the moment it
// appears.
TEST_F(GooseRocManagerTest, ADayLaysFourRegularEggsAfterTheConfiguredWaits) {
    Unlock();
    std::int64_t now = Noon;
    int eggs = 0;
    for (int wait : {360, 720, 720}) {
        SCOPED_TRACE(wait);
        EXPECT_EQ(Goose().EggsLeftToday(), 4 - eggs);
        Goose().GetReward();
        ++eggs;
        EXPECT_EQ(Goose().CurGooseState(), 3);
        EXPECT_EQ(Data().Timestamp, now + wait);
        // One second early must lay nothing and the exact second must lay the egg, which pins the
        // comparison as inclusive.
        At(now + wait - 1);
        Frame();
        EXPECT_FALSE(Goose().IsHaveDan());
        now += wait;
        At(now);
        Frame();
        EXPECT_EQ(Goose().CurGooseState(), 1);
        EXPECT_EQ(Data().Timestamp, 0);
    }
    // The fourth claim moves the index to 3, equal to the number of waits, so no time is set.
    Goose().GetReward();
    EXPECT_EQ(Data().TodayTimeIndex, 3);
    EXPECT_EQ(Goose().CurGooseState(), 6);
    EXPECT_EQ(Goose().EggsLeftToday(), 0);
    EXPECT_EQ(Data().Timestamp, 0);
    At(now + 7200);
    Frame();
    EXPECT_EQ(Goose().CurGooseState(), 6) << "no more eggs today, even with the game open";
    // Each claim counts once for the statistics and the pool tasks.
    EXPECT_EQ(Only("statistic 13"), std::vector<std::string>(4, "statistic 13 -1 -1 -1 1"));
    EXPECT_EQ(Only("pool 14"), std::vector<std::string>(4, "pool 14 1"));

    // The event is fired by hand with the clock unmoved, which checks the subscription made at
    // start rather than the date logic.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(Goose().CurGooseState(), 1);
    EXPECT_EQ(Goose().EggsLeftToday(), 4);
}

// The regular claim at noon would bring the next egg at 360; the extra egg claimed 100 seconds
// later moves that to 460, with the index still 0.
TEST_F(GooseRocManagerTest, AnExtraEggRestartsTheWaitAndNeverCountsAsARegularEgg) {
    CommonData::Instance->GooseRocOtherProb = 1;
    Unlock();
    EXPECT_TRUE(Goose().IsHaveExComDan()) << "a regular egg may be followed by an extra one";
    Goose().GetReward();
    At(Noon + 100);
    Goose().RandomReward(true);
    EXPECT_EQ(Goose().CurGooseState(), 2);
    EXPECT_EQ(Data().Timestamp, 0);
    EXPECT_EQ(Data().GooseOtherTodayNum, 1);
    EXPECT_FALSE(Goose().IsHaveExComDan()) << "an extra egg offers no further one";
    Goose().GetReward();
    EXPECT_EQ(Data().TodayTimeIndex, 0);
    EXPECT_EQ(Data().Timestamp, Noon + 100 + 360);
    EXPECT_TRUE(Data().isExComGet) << "the claimed egg's kind stays for the statistics";

    // A regular egg clears the extra mark, so the refusal that follows can come only from the
    // daily count.
    Goose().RandomReward(false);
    Data().GooseOtherTodayNum = 2;
    EXPECT_FALSE(Goose().IsHaveExComDan()) << "two extra eggs a day at most";
    CommonData::Instance->GooseRocOtherProb = 0.2f;
    Data().GooseOtherTodayNum = 0;
    int offers = 0;
    // 2000 rolls at 0.2 average 400 offers with a standard deviation near 18, so the bounds of 300
    // and 500 leave more than five deviations on each side.
    for (int i = 0; i < 2000; ++i) offers += Goose().IsHaveExComDan();
    EXPECT_GT(offers, 300);
    EXPECT_LT(offers, 500);
}

TEST_F(GooseRocManagerTest, TimePassedWhileClosedLaysTheEggOnTheFirstFrameAndALaterDayStartsAfresh) {
    Unlock();
    Goose().GetReward();
    Goose().Uninstall();
    // Back after the wait, the same day: the building is built, so the cycle starts at once.
    CommunityManager::Instance().Data().BuildLevelDic[GooseRocManager::ID] = 1;
    // The wait of 360 ended while the manager was uninstalled. Installing does not lay the egg, so
    // the state stays 3 until a frame runs the timer.
    At(Noon + 400);
    Goose().Install();
    EXPECT_EQ(Goose().CurGooseState(), 3);
    Frame();
    EXPECT_EQ(Goose().CurGooseState(), 1);
    EXPECT_EQ(Data().TodayTimeIndex, 0);
    Goose().Uninstall();

    // A full day later the install itself refreshes, without any new-day event or frame.
    At(Noon + 86400);
    Goose().Install();
    EXPECT_EQ(Data().TodayTimeIndex, -1) << "a later day refreshes on start";
    EXPECT_EQ(Goose().EggsLeftToday(), 4);
}

}  // namespace
