/*
 * Tests the prize wheel against a small config of five areas and two levels, with the main-stage
 * fixture underneath so that real stage clears can double areas. The cases cover the daily refill
 * and restart, reward amounts and pending results, the cap on doubled areas, and the weight growth
 * of an area that is not drawn. Several tests keep references into the live record or pool and
 * watch later calls through them.
 */
#include "data/community/TurntableManager.h"

#include <gtest/gtest.h>

#include <set>

#include "config/Build_TurnableAreaConfig.h"
#include "data/community/CommunityTest.h"
#include "data/progression/MainLevelTest.h"
#include "engine/core/Loop.h"

namespace {

using Lines = std::vector<std::string>;

// Five areas; level 1 raises rewards by 1.5, level 2 by 0.5.
class TurntableManagerTest : public CommunityTestOf<MainLevelTest> {
protected:
    void SetUp() override {
        CommunityTestOf::SetUp();
        // The weights make draws predictable: area 3 has 10000000, area 1 has 10 and the others 0.
        // Area 3 also falls back to 10000000, so being drawn does not reduce its lead.
        Build_TurnableAreaConfig::SetString(
            "ID,Angle,Reward,BaseNum,AddNum,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
            "DropWeightBack\n"
            "int,float,int,int,float,int,int,int,int,int,int\n,,,,,,,,,,\n"
            "1,0,100,100,50,10,5,1,5,0,10\n2,72,101,5,3,0,0,0,0,0,0\n3,144,106,50,10,10000000,0,0,0,0,10000000\n"
            "4,216,102,5,1,0,0,0,0,0,0\n5,288,105,1,0.5,0,0,0,0,0,0\n");
        Build_TurntableLevelConfig::SetString(
            "ID,AddUpPrama,Cost,Exp,MaxExp\nint,float,int,int,int\n,,,,\n1,1.5,10,10,20\n2,0.5,20,15,50\n");
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "18000,0,0,,,0,0,,,0\n");
        Record().UnlockArea = {0};
        Record().BuildLevelDic = {{18000, 1}};
        // The wheel takes its new-day signal from the function records, so they must be installed
        // before it.
        FuncRecordManager::Instance().Install();
    }
    void TearDown() override {
        FuncRecordManager::Instance().Uninstall();
        CommunityTestOf::TearDown();
    }
    static TurntableManager& Wheel() { return TurntableManager::Instance(); }
    static TurntableLocalData& Record_() { return Wheel().Data(); }
};

TEST_F(TurntableManagerTest, TheDayGivesItsSpinsAtTheUnlockAndAgainAtEveryNewDay) {
    Wheel().Install();
    EXPECT_EQ(Record_().FreeCount, 3);
    EXPECT_EQ(Record_().ViedeoCount, 3);
    EXPECT_TRUE(Community().IsShowRedDic.at(18000)());
    // The wheel stores nothing that could fill up, so it registers a red dot but no full marker.
    EXPECT_FALSE(Community().IsShowMaxDic.contains(18000));
    // Empties the log, so that the next reading holds just the messages of the two spins.
    Take();
    Wheel().UseFreeTurn();
    Wheel().UseVideoTurn();
    EXPECT_EQ(Take(), Lines{"msg 162 18000"}) << "only the free spin touches the red dot";
    // Written by hand so that the new day has something to clear.
    Record_().MainLevelAdd = {1, 2};
    // Started again the same day: the spins used stay used.
    Wheel().Uninstall();
    Wheel().Install();
    EXPECT_EQ(Record_().FreeCount, 2);
    // Moves the clock one day of 86400 seconds ahead; the frame stepped next lets the new day be
    // noticed.
    TimeTools::SetDateTimeStart(Now0 + 86400);
    engine::Loop::Step(0.1);
    EXPECT_EQ(Record_().FreeCount, 3);
    EXPECT_EQ(Record_().ViedeoCount, 3);
    EXPECT_TRUE(Record_().MainLevelAdd.empty());
}

TEST_F(TurntableManagerTest, AreaRewardsGrowWithTheLevelFlooredAndSpinsRememberTheirDouble) {
    struct Case {
        int level;
        int area;
        int id;
        int count;
    };
    // By row: 100 + floor(75) = 175, 5 + floor(1.5) = 6, 1 + floor(0.75) = 1, 1 + floor(0.25) = 1,
    // and an unknown area that yields id 0 and count 0.
    for (const Case& c : {Case{1, 1, 100, 175}, Case{2, 2, 101, 6}, Case{1, 5, 105, 1}, Case{2, 5, 105, 1},
                          Case{1, 99, 0, 0}}) {
        Record().BuildLevelDic[18000] = c.level;
        const ItemIDNum reward = Wheel().CurLevelAreaRewardNum(c.area);
        EXPECT_EQ(reward.ID, c.id) << c.area;
        EXPECT_EQ(reward.Num, c.count) << c.level << " " << c.area;
    }
    Record_().MainLevelAdd = {3};
    Wheel().SaveTurnDrop(3);
    EXPECT_EQ(Record_().LastTurnArea, 3);
    EXPECT_EQ(Record_().LastTurnRewardDouble, 2);
    // Clears the doubled list while area 3 is still pending, which separates the stored factor
    // from the current list.
    Wheel().RefreshDay();
    EXPECT_EQ(Record_().LastTurnRewardDouble, 2) << "the new day keeps the drawn double";
    Wheel().SaveTurnDrop(4);
    EXPECT_EQ(Record_().LastTurnRewardDouble, 1);
    // A negative id other than -1 is still stored as -1.
    Wheel().SaveTurnDrop(-5);
    EXPECT_EQ(Record_().LastTurnArea, -1);
    EXPECT_EQ(Record_().LastTurnRewardDouble, -1);
}

TEST_F(TurntableManagerTest, FirstClearsDoubleDistinctAreasUpToTheDaysCapAndNoneWhenAllAre) {
    InstallAt(100001);
    Wheel().Install();
    // Five first clears meet a daily cap of 3, so the last two add nothing.
    for (int stage = 100001; stage <= 100005; ++stage) M().FinishLevel(stage);
    // A reference and not a copy, so the checks after later calls see the record change.
    const std::vector<int>& doubled = Record_().MainLevelAdd;
    EXPECT_EQ(doubled.size(), 3u);
    EXPECT_EQ(std::set<int>(doubled.begin(), doubled.end()).size(), 3u) << "no repeats";
    // A cap above the number of areas lets the list run out first: of the four calls, two fill it
    // from 3 to 5 and two find no candidate.
    CommonData::Instance->TurntableMainLevelMaxCount = 9;
    for (int i = 0; i < 4; ++i) Wheel().RefreshMainLevelAdd();
    EXPECT_EQ(doubled.size(), 5u) << "every area doubled, and nothing drawn from an empty list";
    Wheel().RefreshDay();
    EXPECT_TRUE(doubled.empty());
}

TEST_F(TurntableManagerTest, AnAreaMissedThreeTimesHasGainedItsGrowingIncrement) {
    DropGroupDicPure& pool = Wheel().GetDropGrop();
    ASSERT_EQ(pool.Group().size(), 5u);
    // Position 2 in the pool is the third config row, which is area 3; the weight checks below
    // rely on this order.
    EXPECT_EQ(pool.Group()[2].ID, 3);
    EXPECT_EQ(pool.Group()[2].Index, 2);
    // Area 3 outweighs area 1 (10, +5, +1) a million times over: area 1 misses.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Wheel().GetDrop().ID, 3);
    // The increment itself grows by 1 with each miss, so the weight goes 10, 15, 21, 28.
    EXPECT_EQ(pool.Weight[0], 28) << "10 + 5 + 6 + 7";
    EXPECT_EQ(pool.Weight[2], 10000000) << "the drawn area falls back";
    EXPECT_EQ(&Wheel().GetDropGrop(), &pool) << "built once";
}

}  // namespace
