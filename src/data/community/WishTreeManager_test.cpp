/*
 * Tests the buff tree with five equally weighted buffs of three levels each, of which only the
 * first is free at the start. One case checks the grant at setup and its repetition; the other
 * follows the offer as the number of owned buffs grows from two to four. Drawing is random once
 * there are more than three, so those checks count outcomes instead of naming buffs.
 */
#include "data/community/WishTreeManager.h"

#include <gtest/gtest.h>

#include <set>

#include "data/community/BuffShopTest.h"

namespace {

// Five buffs; buff 1 costs nothing at level 0.
class WishTreeManagerTest : public BuffShopTest {
protected:
    void SetUp() override {
        BuffShopTest::SetUp();
        std::string buffs =
            "ID,Name,Icon,Des,MaxLevel,BuffID,BuffFrom,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
            "DropWeightMin,DropWeightBack\nint,int,string,int,int,int,int,int,int,int,int,int,int\n,,,,,,,,,,,,\n";
        std::string levels = "ID,UnlockLevel,Cost,BuffLevel\nint,int,int,int\n,,,\n";
        for (int id = 1; id <= 5; ++id) {
            // Buff 3 gets battle buff 3003, for example. Weights start at 100, gain 10 at a first
            // miss and fall back to 50 when drawn.
            buffs += std::to_string(id) + ",0,Buff/P" + std::to_string(id) + ",0,3," + std::to_string(3000 + id) +
                     ",1,100,10,1,5,0,50\n";
            // Row ids are the buff id times 1000 plus the level, so 3002 is buff 3 at level 2.
            // Buff 1 has the one row that costs 0, at level 0.
            for (int level = 0; level <= 3; ++level)
                levels += std::to_string(id * 1000 + level) + ",1," + (id == 1 && level == 0 ? "0" : "100") + "," +
                          std::to_string(level) + "\n";
        }
        PreWarBuffConfig::SetString(buffs);
        PreWarBuffLevelConfig::SetString(levels);
    }
    static WishTreeManager& Tree() { return WishTreeManager::Instance(); }
};

TEST_F(WishTreeManagerTest, TheBuildingGrantsTheFreeBuffsWhenItIsSetUp) {
    Build(0);
    EXPECT_TRUE(Tree().Data().PreWarBuffLevelDic.empty());
    Build(1);
    EXPECT_EQ(Tree().Data().PreWarBuffLevelDic, (NuvoFramework::OrderedMap<int, int>{{1, 1}}));
    // Raises the free buff to 2 before the second setup; a repeated grant would leave it at 3.
    Tree().BuildPreWarBuffLevelup(1);
    Tree().Install();
    EXPECT_EQ(Tree().BuffLevel(1), 2) << "an owned buff is left alone";
}

TEST_F(WishTreeManagerTest, UpToThreeBuffsAreAllOfferedUnmovedAndMoreAreDrawnThreeDistinct) {
    Build(1);
    Tree().BuildPreWarBuffLevelup(3);
    Tree().BuildPreWarBuffLevelup(3);
    auto offered = [] {
        std::vector<int> ids;
        for (const DropBlock& b : Tree().GetDrop()) ids.push_back(b.ID);
        return ids;
    };
    EXPECT_EQ(offered(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Tree().GetDrop()[1], (DropBlock{3, 2, 3003})) << "the buff's current level and battle buff";
    // Two offers have been drawn by now, and both weights are still at their starting 100.
    EXPECT_EQ(Tree().GetDropGrop().Weight, (std::vector<int>{100, 100})) << "no movement";
    Tree().BuildPreWarBuffLevelup(3);
    EXPECT_EQ(Tree().GetDrop()[1].NUM, 3) << "a level bought since";

    Tree().BuildPreWarBuffLevelup(2);
    // Four buffs are owned from here on, one more than an offer holds, so a real draw begins.
    Tree().BuildPreWarBuffLevelup(5);
    // Drawn once and kept, since a further offer would move the weights checked below.
    const std::vector<int> ids = offered();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
    const std::vector<int>& weights = Tree().GetDropGrop().Weight;
    // Which buff is left out is random, so the weights are counted: three at 50 and one at 100 +
    // 10.
    EXPECT_EQ(std::count(weights.begin(), weights.end(), 50), 3) << "the offered ones fall back";
    EXPECT_EQ(std::count(weights.begin(), weights.end(), 110), 1) << "the one left out grows";
}

}  // namespace
