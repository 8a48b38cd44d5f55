/*
 * Checks which sweep row the stage and community progress choose, and which of that row's entries
 * end up in the pool. The fixture puts three small sweep rows and three drop groups in place
 * before it installs the manager, so the expected weights can be read off the table text. The
 * tests then change progress, features or the table and ask for the pool again, because a pool
 * reflects the state at the call that built it.
 */
#include <gtest/gtest.h>

#include "config/DropItemConfig.h"
#include "config/StageMoppingupDropGroupConfig.h"
#include "data/progression/MainLevelTest.h"

namespace {

// Row 1 from the start, row 2 after stage 100102 at community level 2. Wood (106) opens
// with feature 103, group 50009 with feature 999; row 3 has a short count list.
class MainLevelMoppingTest : public MainLevelTest {
protected:
    void SetUp() override {
        MainLevelTest::SetUp();
        StageMoppingupDropGroupConfig::SetString(
            "ID,DropGroups,DropGroupsNumber,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
            "DropWeightBack,UnlockLevel,UnlockCommunity\n"
            "int,int list,int list,int list,int list,int list,int list,int list,int list,int,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j\n"
            "1,50001;106;101;50009,1;500;10;1,100;50;10;5,10;5;1;1,1;1;0;0,5;2;1;1,0;0;0;0,90;40;8;5,100003,0\n"
            "2,50002;100,1;800,100;50,10;5,1;1,5;2,0;0,100;50,100102,2\n"
            "3,100;101;103,1;2,10;20;30,1;1;1,0;0;0,0;0;0,0;0;0,5;5;5,100105,3\n");
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50001,1,1,x,100,1,,0,0,,,,0\n"
            "50002,1,1,x,100,1,,0,0,,,,0\n"
            "50009,1,1,x,100,1,,0,0,,,,999\n");
        M().Install();
    }
    static void SetCommunityLevel(int level) { CommunityManager::Instance().LocalData()->CommunityLevel = level; }
};

TEST_F(MainLevelMoppingTest, TheSweepPoolFollowsStageAndCommunityProgress) {
    struct Case {
        int stage;
        int community;
        int row;
    } cases[] = {
        {-1, 0, 1},        // even before any clear, the first row
        {100003, 0, 1},    // the first row's own stage is not passed yet
        {100103, 2, 2},
        {100103, 1, 1},    // the community is too low for row 2
        {100201, 5, 3},
    };
    for (const Case& c : cases) {
        Data().currentStage = c.stage;
        SetCommunityLevel(c.community);
        const auto pool = M().CurMoppingDropPur();
        ASSERT_NE(pool, nullptr) << c.stage;
        EXPECT_EQ(pool->ID, c.row) << c.stage << " " << c.community;
    }
}

// Row 1 lists 50001;106;101;50009. With features 103 and 999 closed, positions 1 and 3 drop out,
// and the columns of positions 0 and 2 stay aligned with their ids.
TEST_F(MainLevelMoppingTest, OnlyEntriesWhoseFeatureIsOpenJoinThePool) {
    auto pool = M().MoppingPur(1);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->Group().size(), 2u) << "wood and group 50009 are closed";
    EXPECT_EQ(pool->Group()[0].ID, 50001);
    EXPECT_EQ(pool->Group()[1].ID, 101);
    EXPECT_EQ(pool->Group()[1].Index, 2) << "the position in the row";
    EXPECT_EQ(pool->Group()[1].NUM, 10);
    EXPECT_EQ(pool->Weight, (std::vector<int>{100, 10}));
    // Filled from the `DropWeightP` column: 10;5;1;1 at positions 0 and 2 gives 10 and 1.
    EXPECT_EQ(pool->FixWeightAdd, (std::vector<int>{10, 1}));
    EXPECT_EQ(pool->FixWeight_Back(), (std::vector<int>{90, 8}));

    Open(103);
    pool = M().MoppingPur(1);
    ASSERT_EQ(pool->Group().size(), 3u);
    EXPECT_EQ(pool->Group()[1], DropBlock(106, 500, 1));
}

TEST_F(MainLevelMoppingTest, EverySweepStartsFromTheConfiguredWeights) {
    Data().currentStage = 100103;
    SetCommunityLevel(2);
    auto first = M().CurMoppingDropPur();
    for (int i = 0; i < 6; ++i) first->Drop(true);
    // Must be compared before the next request: `MoppingPur` clears and refills the one shared
    // pool of a row, so `first` and `second` point to the same object.
    EXPECT_NE(first->Weight, first->FixWeight()) << "the draws moved the pity weights";
    const auto second = M().CurMoppingDropPur();
    EXPECT_EQ(second->Weight, (std::vector<int>{100, 50}));
    EXPECT_EQ(second->FixWeightAdd, (std::vector<int>{10, 5}));
    EXPECT_EQ(second->Group().size(), 2u) << "rebuilt, not appended to";
}

TEST_F(MainLevelMoppingTest, AShortColumnEndsThePool) {
    // Row 3 names three items but only the counts 2;10, so item 103 at position 2 never becomes an
    // entry.
    const auto pool = M().MoppingPur(3);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Group().size(), 2u) << "only two counts are given";
}

TEST_F(MainLevelMoppingTest, AMissingSweepRowIsLogged) {
    EXPECT_EQ(M().MoppingPur(77), nullptr);
    EXPECT_TRUE(Logged("扫荡报错77"));
    // Without rows there is nothing to choose, so `CurMoppingDropPur` asks for id 0, which is the
    // number at the end of the log line.
    StageMoppingupDropGroupConfig::SetString("ID\nint\nID\n");
    StageMoppingupDropGroupConfig::SetValue();
    // `MoppingPur` looks the id up among the pools already built even when the table has no row
    // for it, so the map is emptied too.
    M().MoppingUPRewardPurs.clear();
    EXPECT_EQ(M().CurMoppingDropPur(), nullptr) << "an empty table";
    EXPECT_TRUE(Logged("扫荡报错0"));
}

}  // namespace
