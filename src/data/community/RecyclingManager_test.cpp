/*
 * Drives the station through its public calls against small tables set in SetUp, checking the
 * shared-buff rule, the movement of pool weights and the red dot. The tests read the buff map and
 * the pool directly, since the rules lie in what stays unchanged as well as in what changes.
 */
#include "data/community/RecyclingManager.h"

#include <gtest/gtest.h>

#include "data/community/BuffShopTest.h"
#include "engine/math/Random.h"

namespace {

// Props 1 and 2 share buff 3001 (targets 6 and 1), prop 3 has buff 3002; all reach level 2.
class RecyclingManagerTest : public BuffShopTest {
protected:
    void SetUp() override {
        BuffShopTest::SetUp();
        // Prop 1 starts at weight 30, gains 5 when missed and falls to 10 when drawn; for prop 2
        // the same figures are 20, 3 and 5.
        PropConfig::SetString(
            "ID,Name,Icon,Des,MaxLevel,BuffID,BuffFrom,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
            "DropWeightMin,DropWeightBack\nint,int,string,int,int,int,int,int,int,int,int,int,int\n,,,,,,,,,,,,\n"
            "1,0,,0,2,3001,6,30,5,1,5,0,10\n2,0,,0,2,3001,1,20,3,1,3,0,5\n3,0,,0,2,3002,1,40,7,2,1,1,15\n");
        PropLevelConfig::SetString("ID,UnlockLevel,Cost,BuffLevel\nint,int,int,int\n,,,\n"
                                   "1000,1,10,0\n1001,1,20,4\n1002,0,0,5\n2000,1,10,0\n2001,1,20,7\n2002,0,0,8\n"
                                   "3000,1,10,0\n3001,1,20,1\n3002,0,0,2\n");
        Build(1);
    }
    static RecyclingManager& Station() { return RecyclingManager::Instance(); }
};

TEST_F(RecyclingManagerTest, PropsSharingABuffKeepOneEntryWithTheLastLevelAndTheFirstTargets) {
    Station().BuildPropLevelup(1);
    Station().BuildPropLevelup(2);
    ASSERT_EQ(Station().BuffIDDic.size(), 1u);
    EXPECT_EQ(Station().BuffIDDic.at(3001), (BuffToObj{3001, 7, BuffObjType::Enemy}));
    // Prop 1 reaches level 2, whose row 1002 has BuffLevel 5, so the 7 written by prop 2 is
    // replaced.
    Station().BuildPropLevelup(1);
    EXPECT_EQ(Station().BuffIDDic.at(3001).Level, 5);
    Station().BuildPropLevelup(1);
    EXPECT_EQ(Station().PropLevel(1), 2) << "kept at its MaxLevel";
    Station().Uninstall();
    EXPECT_TRUE(Station().BuffIDDic.empty());
    // The rebuild walks prop 1 and then prop 2, so level 5 is written first and 7 over it, while
    // the targets stay those of prop 1.
    Station().Install();
    EXPECT_EQ(Station().BuffIDDic.at(3001), (BuffToObj{3001, 7, BuffObjType::Enemy})) << "rebuilt in the record's order";
}

TEST_F(RecyclingManagerTest, APropBoughtLaterJoinsThePoolWithItsInitialWeightsAndTheOthersKeepTheirs) {
    Station().BuildPropLevelup(1);
    Station().BuildPropLevelup(2);
    const DropBlock first = Station().GetDrop();
    const DropGroupDicPure& pool = Station().GetDropGrop();
    ASSERT_EQ(pool.Group().size(), 2u);
    // Index is a prop id, and the pool follows purchase order, so prop 1 sits at position 0 and
    // prop 2 at position 1.
    const int picked = first.Index == 1 ? 0 : 1;
    EXPECT_EQ(pool.Group()[static_cast<std::size_t>(picked)], first);
    EXPECT_EQ(pool.Weight[static_cast<std::size_t>(picked)], picked == 0 ? 10 : 5) << "the pick falls back";
    EXPECT_EQ(pool.Weight[static_cast<std::size_t>(1 - picked)], picked == 0 ? 23 : 35) << "the miss grows";
    // This must be a copy: the pool is held by reference and the next GetDropGrop call extends
    // that same object.
    const std::vector<int> moved = pool.Weight;
    Station().BuildPropLevelup(3);
    const DropGroupDicPure& grown = Station().GetDropGrop();
    ASSERT_EQ(grown.Group().size(), 3u);
    EXPECT_EQ(grown.Group()[2], (DropBlock{3002, 1, 3}));
    EXPECT_EQ(grown.Weight, (std::vector<int>{moved[0], moved[1], 40}));
}

TEST_F(RecyclingManagerTest, TheRedDotSkipsPropsAtTheTopAndWaitsForTheStationLevel) {
    // Ten coins match the cost of the level 0 rows exactly, which tests the inclusive comparison.
    Coins(10);
    EXPECT_TRUE(Station().IsMainRed());
    // The level 2 rows cost 0 and unlock at 0, so without the MaxLevel test they would light the
    // dot.
    for (int prop : {1, 2, 3}) Station().Data().PropLevelDic[prop] = 2;
    EXPECT_FALSE(Station().IsMainRed());
}

}  // namespace
