/*
 * Checks the weighted pool from outside, through its draws and its weight lists. Random behaviour
 * is tested in two ways: by shares over thousands of draws with a tolerance, and by rules that
 * must hold for every seed in a range. The weight update is checked with exact numbers on small
 * pools, mostly with weight 10, increment 5, growth 1, decrease 3, floor 2 and fall-back 4. The
 * remaining tests cover lists of unequal length, empty pools and values at the integer limit.
 */
#include "data/progression/DropGroupDicPure.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"

namespace {

/// A pool of entries 0 … n-1 (ids 10 + k) with these current weights, no pity growth.
DropGroupDicPure Pool(const std::vector<int>& weights) {
    // The fall-back weight equals the starting one and the increments are 0, so even a draw with
    // update leaves these weights as they were.
    DropGroupDicPure pool(7);
    for (std::size_t k = 0; k < weights.size(); ++k)
        pool.Add(DropBlock(10 + static_cast<int>(k), 1, static_cast<int>(k)), weights[k], weights[k], 0, 0, 0, 0,
                 weights[k]);
    return pool;
}

std::vector<int> Ids(const std::vector<DropBlock>& blocks) {
    std::vector<int> ids;
    for (const DropBlock& b : blocks) ids.push_back(b.ID);
    return ids;
}

class DropGroupDicPureTest : public engine::testing::EngineTest {};

// Weights 10, 0, 30 sum to 40, so the first entry should come in 10/40 = 0.25 of the draws and the
// third in 0.75. Over 4000 draws the standard deviation is below 0.01, well inside the tolerance
// of 0.03.
TEST_F(DropGroupDicPureTest, SingleDrawFollowsThePositiveWeights) {
    struct Case {
        std::vector<int> weights;
        std::map<int, double> share;  // id to the expected share of 4000 draws
    } cases[] = {
        {{10, 0, 30}, {{10, 0.25}, {12, 0.75}}},
        {{0, 0, 0}, {{10, 1.0}}},       // nothing positive: the first entry
        {{-5, -1, 0}, {{10, 1.0}}},     // negative weights count as 0
        {{-20, 10}, {{11, 1.0}}},       // a negative weight takes nothing from the others
    };
    for (const Case& c : cases) {
        DropGroupDicPure pool = Pool(c.weights);
        std::map<int, int> seen;
        for (int i = 0; i < 4000; ++i) ++seen[pool.Drop(false).ID];
        // An entry without an expected share must not turn up even once; the shares alone would
        // let a rare stray draw pass.
        for (const auto& [id, n] : seen)
            EXPECT_TRUE(c.share.contains(id)) << "entry " << id << " drawn with weights " << c.weights[0];
        for (const auto& [id, share] : c.share) EXPECT_NEAR(seen[id] / 4000.0, share, 0.03) << id;
        EXPECT_EQ(pool.Weight, c.weights) << "no update asked";
    }
}

TEST_F(DropGroupDicPureTest, UpdateDropsTheDrawnEntryBackAndGrowsTheMissedOnes) {
    DropGroupDicPure pool;
    // After the block, the arguments are weight, initial weight, increment, growth, decrease,
    // floor and fall-back weight. The fall-back of 4 differs from the initial 10 so that the test
    // can tell which one a drawn entry takes.
    for (int k = 0; k < 2; ++k) pool.Add(DropBlock(k, 1, k), 10, 10, 5, 1, 3, 2, 4);

    // Seeds until entry 0 is drawn; each draw starts from the same state.
    for (std::uint32_t seed = 1;; ++seed) {
        // Drawing from a copy keeps the weights of skipped seeds out of the expected numbers.
        DropGroupDicPure copy = pool;
        engine::Random::InitState(seed);
        if (copy.Drop(true).ID != 0) continue;
        // Entry 0 was drawn and falls back to 4; entry 1 was missed and gains its increment, 10 +
        // 5 = 15.
        EXPECT_EQ(copy.Weight, (std::vector<int>{4, 15}));
        // The drawn entry's increment is 5 - 3 = 2, the missed one's 5 + 1 = 6.
        EXPECT_EQ(copy.FixWeightAdd, (std::vector<int>{2, 6}));
        EXPECT_EQ(copy.FixWeight(), (std::vector<int>{10, 10})) << "the initial weights never change";
        break;
    }
    // The increment never falls below its floor.
    DropGroupDicPure floor;
    // The only entry is sure to be drawn; its increment would be 3 - 5 = -2, and the floor lifts
    // it to 2.
    floor.Add(DropBlock(1, 1, 0), 10, 10, 3, 0, 5, 2, 4);
    floor.Drop(true);
    EXPECT_EQ(floor.FixWeightAdd, (std::vector<int>{2}));
}

TEST_F(DropGroupDicPureTest, BlocksCompareByWhatTheyGiveAndPrintTheirTag) {
    // The tags 0 and 3 differ, yet the blocks are equal: only id and count are compared.
    EXPECT_EQ(DropBlock(101, 5, 0), DropBlock(101, 5, 3));
    EXPECT_TRUE(DropBlock(101, 5, 0).Equals(DropBlock(101, 5, 9)));
    EXPECT_NE(DropBlock(101, 5, 0), DropBlock(101, 6, 0));
    EXPECT_NE(DropBlock(101, 5, 0), DropBlock(102, 5, 0));
    EXPECT_EQ(DropBlock(50001, 2, 4).ToString(), "ID:50001,Num:2,Index:4");
}

TEST_F(DropGroupDicPureTest, MultiDrawGivesDistinctEntriesAndAppends) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        DropGroupDicPure pool = Pool({5, 1, 8, 2, 3});
        // The block already in the list shows that the draw appends and does not clear.
        std::vector<DropBlock> result{DropBlock(99, 1, 0)};
        pool.Drop(3, result, true);
        ASSERT_EQ(result.size(), 4u) << "the caller's list is kept";
        EXPECT_EQ(result[0].ID, 99);
        const std::vector<int> ids = Ids({result.begin() + 1, result.end()});
        // A set drops duplicates, so three ids left in it mean three different entries.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u) << seed;
    }
}

TEST_F(DropGroupDicPureTest, MultiDrawNeverRepeatsWhenOnlyZeroWeightsAreLeft) {
    std::set<int> seconds;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        engine::Random::InitState(seed);
        // Once entry 0 is drawn, the weight left is 0 and the second pick has to come from the
        // uniform fallback.
        DropGroupDicPure pool = Pool({5, 0, 0});
        std::vector<DropBlock> result;
        pool.Drop(2, result, false);
        ASSERT_EQ(result.size(), 2u);
        EXPECT_EQ(result[0].ID, 10) << "the only positive weight goes first";
        EXPECT_NE(result[1].ID, 10) << seed;
        seconds.insert(result[1].ID);
    }
    // Both zero-weight entries must turn up over the 100 seeds; a fallback that took the first one
    // left would give only 11.
    EXPECT_EQ(seconds, (std::set<int>{11, 12})) << "the rest are chosen uniformly";

    // Four of five from an all-zero pool: still four different entries.
    DropGroupDicPure zeros = Pool({0, 0, 0, 0, 0});
    // Four stays below the entry count of five, so the draw really runs and does not just copy the
    // whole pool.
    std::vector<DropBlock> result;
    zeros.Drop(4, result, false);
    const std::vector<int> ids = Ids(result);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 4u);
}

TEST_F(DropGroupDicPureTest, MultiDrawCountsAtTheEdges) {
    // As many as there are (or more): everything in order, weights untouched.
    for (int count : {5, 9}) {
        DropGroupDicPure pool;
        for (int k = 0; k < 5; ++k) pool.Add(DropBlock(k, 1, k), 10, 10, 5, 1, 3, 2, 4);
        std::vector<DropBlock> result;
        pool.Drop(count, result, true);
        EXPECT_EQ(Ids(result), (std::vector<int>{0, 1, 2, 3, 4})) << count;
        EXPECT_EQ(pool.Weight, (std::vector<int>(5, 10))) << count;
        EXPECT_EQ(pool.FixWeightAdd, (std::vector<int>(5, 5))) << count;
    }
    // None: nothing appended, and with update on every entry grows as missed.
    DropGroupDicPure pool;
    for (int k = 0; k < 3; ++k) pool.Add(DropBlock(k, 1, k), 10, 10, 5, 1, 3, 2, 4);
    std::vector<DropBlock> result;
    pool.Drop(0, result, true);
    EXPECT_TRUE(result.empty());
    // No entry was drawn, so all count as missed: weight 10 + 5 = 15, increment 5 + 1 = 6.
    EXPECT_EQ(pool.Weight, (std::vector<int>(3, 15)));
    EXPECT_EQ(pool.FixWeightAdd, (std::vector<int>(3, 6)));
    // Drawn entries fall back, the others grow.
    pool.Drop(2, result, true);
    ASSERT_EQ(result.size(), 2u);
    for (int k = 0; k < 3; ++k) {
        const bool drawn = result[0].ID == k || result[1].ID == k;
        EXPECT_EQ(pool.Weight[k], drawn ? 4 : 21) << k;
        EXPECT_EQ(pool.FixWeightAdd[k], drawn ? 3 : 7) << k;
    }
    // An empty pool gives nothing.
    DropGroupDicPure empty;
    empty.Drop(2, result, true);
    // The two blocks are those of the draw before; the empty pool added none.
    EXPECT_EQ(result.size(), 2u);
}

TEST_F(DropGroupDicPureTest, ExtraWeightsJoinTheDrawAndStayWithTheCaller) {
    DropGroupDicPure pool = Pool({10, 0, 0});
    std::vector<int> extra{0, 0, 30};
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Each draw needs a fresh copy, because the call writes the combined weights into the list
        // and they would add up from draw to draw.
        std::vector<int> e = extra;
        ++seen[pool.Drop(e, false).ID];
        EXPECT_EQ(e, (std::vector<int>{10, 0, 30})) << "extra + current weight";
    }
    EXPECT_EQ(seen[11], 0);
    // The combined weights are 10, 0, 30, so the third entry's share is 30 of 40.
    EXPECT_NEAR(seen[12] / 2000.0, 0.75, 0.04);
    EXPECT_FALSE(Logged("咋子回事"));

    // The update works on the pool's own weights; the extras are not kept.
    DropGroupDicPure pity;
    pity.Add(DropBlock(1, 1, 0), 10, 10, 5, 1, 3, 2, 4);
    pity.Add(DropBlock(2, 1, 1), 0, 0, 5, 1, 3, 2, 4);
    // The extra of -100 leaves the second entry at -100, which counts as 0, so the first entry is
    // certain.
    std::vector<int> none{0, -100};
    EXPECT_EQ(pity.Drop(none, true).ID, 1);
    // The drawn entry falls back to 4 and the missed one goes from 0 to 5; the -100 does not reach
    // the pool's own weights.
    EXPECT_EQ(pity.Weight, (std::vector<int>{4, 5}));
}

TEST_F(DropGroupDicPureTest, ExtraWeightsOfAnotherLengthAreLoggedAndStayInBounds) {
    struct Case {
        std::vector<int> extra;
        std::vector<int> after;
    } cases[] = {
        {{0}, {10}},                   // shorter: the positions after it take no part
        {{0, 0, 0, 7, 9}, {10, 0, 0, 7, 9}},  // longer: the positions past the pool stay as they were
    };
    for (const Case& c : cases) {
        DropGroupDicPure pool = Pool({10, 0, 0});
        std::vector<int> extra = c.extra;
        for (int i = 0; i < 50; ++i) {
            // Restored before each draw, so the checks after the loop see the result of a single
            // draw.
            extra = c.extra;
            EXPECT_EQ(pool.Drop(extra, true).ID, 10);
        }
        EXPECT_EQ(extra.size(), c.after.size());
        EXPECT_EQ(extra[0], 10);
        // Runs only for the longer list, whose positions 3 and 4 must still hold 7 and 9.
        for (std::size_t i = 3; i < c.after.size(); ++i) EXPECT_EQ(extra[i], c.after[i]);
        EXPECT_TRUE(Logged("咋子回事，加权重和权重数量都不一样！"));
    }
}

TEST_F(DropGroupDicPureTest, AnEmptyPoolDrawsAnEmptyBlock) {
    DropGroupDicPure pool(42);
    EXPECT_EQ(pool.Drop(true), DropBlock());
    // An empty list matches the empty pool in length, so the empty pool is the only thing to
    // report.
    std::vector<int> extra;
    EXPECT_EQ(pool.Drop(extra, true), DropBlock());
    EXPECT_TRUE(Logged("DropGroupDicPure 42: a draw from an empty pool"));
}

TEST_F(DropGroupDicPureTest, EntriesStayParallelWhenFilledFromColumnsOrRemoved) {
    DropGroupDicPure pool;
    WeightedPoolEntry e{50001, 2, 100, 10, 1, 5, 0, 90};
    pool.Add(e, 3);
    pool.Add(WeightedPoolEntry{100, 500, 50, 5, 1, 2, 0, 50}, 4);
    EXPECT_EQ(pool.Group()[0], DropBlock(50001, 2, 0));
    // Checked on its own because block equality ignores the tag.
    EXPECT_EQ(pool.Group()[0].Index, 3);
    EXPECT_EQ(pool.Weight, (std::vector<int>{100, 50}));
    EXPECT_EQ(pool.FixWeight(), (std::vector<int>{100, 50}));
    EXPECT_EQ(pool.FixWeightAdd, (std::vector<int>{10, 5}));
    EXPECT_EQ(pool.FixWeightAdd_Add(), (std::vector<int>{1, 1}));
    EXPECT_EQ(pool.FixWeightAdd_Subtr(), (std::vector<int>{5, 2}));
    EXPECT_EQ(pool.FixWeightAdd_Min(), (std::vector<int>{0, 0}));
    EXPECT_EQ(pool.FixWeight_Back(), (std::vector<int>{90, 50}));

    pool.RemoveAt(0);
    pool.RemoveAt(5);  // past the end: nothing
    EXPECT_EQ(pool.Group().size(), 1u);
    EXPECT_EQ(pool.Group()[0].ID, 100);
    // `as_const` gives the two public lists the same pointer type as the accessors' results, which
    // the braced list needs.
    for (const std::vector<int>* list : {&std::as_const(pool.Weight), &std::as_const(pool.FixWeightAdd), &pool.FixWeight(), &pool.FixWeight_Back(),
                             &pool.FixWeightAdd_Add(), &pool.FixWeightAdd_Subtr(), &pool.FixWeightAdd_Min()})
        EXPECT_EQ(list->size(), 1u);
}

TEST_F(DropGroupDicPureTest, ShortenedWeightListsNeverReadPastTheirEnd) {
    // An owner that put a shorter saved weight list in place draws as if the missing
    // positions weighed 0, and the update leaves them alone.
    DropGroupDicPure pool = Pool({0, 0, 50});
    pool.Weight = {0, 0};
    // With one increment left, the update handles position 0 and stops there. That entry falls
    // back to 0, so every later draw again finds no positive weight and gives the first entry.
    pool.FixWeightAdd = {1};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pool.Drop(true).ID, 10);
    std::vector<DropBlock> result;
    pool.Drop(2, result, true);
    EXPECT_EQ(result.size(), 2u);
    EXPECT_EQ(pool.Weight.size(), 2u);
}

TEST_F(DropGroupDicPureTest, PityGrowthStopsAtTheIntegerLimit) {
    DropGroupDicPure pool;
    pool.Add(DropBlock(1, 1, 0), 1, 1, 0, 0, 0, 0, 1);
    pool.Add(DropBlock(2, 1, 1), 0, 0, 2'000'000'000, 2'000'000'000, 0, 0, 0);
    // A count of 0 makes each round a miss for both entries. The second entry's increment reaches
    // the limit in round one and its weight in round two; round three shows that they stay there.
    for (int i = 0; i < 3; ++i) {
        std::vector<DropBlock> result;
        pool.Drop(0, result, true);
    }
    EXPECT_EQ(pool.Weight[1], 2'147'483'647);
    EXPECT_EQ(pool.FixWeightAdd[1], 2'147'483'647);
}

}  // namespace
