/*
 * Checks the random helpers by fixed seeds, by range over many draws and by measured shares within
 * a tolerance. The fixture seeds the shared generator before each test, so the statistical checks
 * see the same draws on each run, whatever ran before. Tests that need a particular draw, or the
 * generator's exact position, seed again themselves.
 */
#include "framework/RandomHelper.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/ArgumentException.h"

namespace {

class RandomHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RandomHelper::SetSeed(12345);
    }
};

TEST_F(RandomHelperTest, SeedingMakesTheDrawsReproducible) {
    auto draws = [] {
        RandomHelper::SetSeed(7);
        // A braced list is evaluated left to right, so the four draws come in the same order in
        // both calls.
        return std::vector<std::int64_t>{RandomHelper::RandomNumber(0, 1000), RandomHelper::NextLong(0, 1'000'000'000'000),
                                         RandomHelper::RandInt64(), RandomHelper::Rand(6)};
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(RandomHelperTest, DrawsStayInTheirRanges) {
    for (int i = 0; i < 2000; ++i) {
        const int n = RandomHelper::RandomNumber(-3, 4);
        EXPECT_TRUE(n >= -3 && n < 4) << n;
        const int r = RandomHelper::Rand(3);
        EXPECT_TRUE(r >= 1 && r <= 3) << r;
        // The widest range there is: its span does not fit a signed 64-bit integer.
        const auto l = RandomHelper::NextLong(INT64_MIN, INT64_MAX);
        EXPECT_LT(l, INT64_MAX);
        EXPECT_GE(RandomHelper::RandInt32(), 0);
        const float f = RandomHelper::RandFloat01();
        EXPECT_TRUE(f >= 0.0f && f < 1.0f) << f;
    }
    // Seed 91522's first draw is the largest step, 999999 of 1000000: it must not round up to 1.
    RandomHelper::SetSeed(91522);
    EXPECT_EQ(RandomHelper::RandomNumber(0, 1000000), 999999);
    // Seeded again so that RandFloat01 gets the very draw that gave 999999 above.
    RandomHelper::SetSeed(91522);
    const float largest = RandomHelper::RandFloat01();
    EXPECT_LT(largest, 1.0f);
    EXPECT_FLOAT_EQ(largest, 0.999999f);
    // Equal bounds are no error; the bound itself comes back.
    EXPECT_EQ(RandomHelper::RandomNumber(5, 5), 5);
    EXPECT_EQ(RandomHelper::NextLong(9, 9), 9);
}

TEST_F(RandomHelperTest, BadBoundsAreArgumentErrors) {
    // Caught by hand because the message and the parameter name are checked as well as the type.
    try {
        RandomHelper::NextLong(5, 1);
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "minValue is great than maxValue");
        EXPECT_EQ(e.ParamName(), "minValue");
    }
    EXPECT_THROW(RandomHelper::RandomNumber(2, 1), ArgumentException);
    EXPECT_THROW(RandomHelper::Rand(-1), ArgumentException);
}

TEST_F(RandomHelperTest, GetRandomsGivesDistinctValuesAndEndsWhenAskedForTooMany) {
    auto values = RandomHelper::GetRandoms(5, 10, 20);
    ASSERT_EQ(values.size(), 5u);
    // A set drops repeats, so five entries left means five distinct values.
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 5u);
    for (int v : values) EXPECT_TRUE(v >= 10 && v < 20) << v;

    // Twelve values are asked of a range of four: the request is cut to four, so each of 0 to 3
    // comes once. Sorted because they arrive in the order drawn.
    auto all = RandomHelper::GetRandoms(12, 0, 4);
    std::sort(all.begin(), all.end());
    EXPECT_THAT(all, ::testing::ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(Logged("GetRandoms"));

    // An empty range and a negative count both come down to zero values wanted.
    EXPECT_TRUE(RandomHelper::GetRandoms(3, 5, 5).empty());
    EXPECT_TRUE(RandomHelper::GetRandoms(-1, 0, 9).empty());
}

TEST_F(RandomHelperTest, RandomByWeightEdgeCases) {
    const int zeros[] = {0, 0};
    EXPECT_EQ(RandomHelper::RandomByWeight(std::span<const int>(zeros)), -1);
    EXPECT_EQ(RandomHelper::RandomByWeight(std::span<const int>()), -1);
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<int>{}), -1);
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<std::int64_t>{}), -1);
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<int>{0, 0}), -1);
    // The total is -4, and any total of 0 or less picks nothing.
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<std::int64_t>{0, -4}), -1);

    // One entry: 0 without a draw, so the generator stands where it was.
    RandomHelper::SetSeed(3);
    // Notes the first draw after seed 3. If one of the single-entry picks below used up a draw,
    // the comparison at the end would see a later number.
    const int expected = RandomHelper::RandomNumber(0, 1 << 30);
    RandomHelper::SetSeed(3);
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<int>{5}), 0);
    // A lone entry wins despite its weight of 0 and the minimum of 100, which for longer lists
    // could give -1.
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<int>{0}, 100), 0);
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<std::int64_t>{5}), 0);
    EXPECT_EQ(RandomHelper::RandomNumber(0, 1 << 30), expected);

    // The array form has no such shortcut, and a zero weight is never picked.
    const int single[] = {5};
    // The total is 3, and r = 1, 2 or 3 is first reached at index 1.
    const int gap[] = {0, 3, 0};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomHelper::RandomByWeight(std::span<const int>(single)), 0);
        EXPECT_EQ(RandomHelper::RandomByWeight(std::span<const int>(gap)), 1);
    }
}

TEST_F(RandomHelperTest, RandomByWeightFollowsTheWeights) {
    // With 20000 draws the standard deviation of a share is below 0.004, so the tolerance of 0.02
    // is more than five times that.
    constexpr int Draws = 20000;
    std::map<int, int> array, list, longs, floor;
    const int w[] = {1, 3};
    for (int i = 0; i < Draws; ++i) {
        ++array[RandomHelper::RandomByWeight(std::span<const int>(w))];
        ++list[RandomHelper::RandomByWeight(std::vector<int>{1, 3})];
        ++longs[RandomHelper::RandomByWeight(std::vector<std::int64_t>{1, 3})];
        ++floor[RandomHelper::RandomByWeight(std::vector<int>{1, 1}, 4)];
    }
    for (auto* counts : {&array, &list, &longs}) {
        // Index 1 holds 3 of the 4 weight units, hence 0.75. The two counts adding up to all draws
        // shows that -1 never came.
        EXPECT_NEAR((*counts)[1] / double(Draws), 0.75, 0.02);
        EXPECT_EQ((*counts)[0] + (*counts)[1], Draws);
    }
    // Weights summing to 2 under a floor of 4: half of the draws pick nothing.
    EXPECT_NEAR(floor[-1] / double(Draws), 0.5, 0.02);
    // Index 0 owns one of the four equally likely values of r.
    EXPECT_NEAR(floor[0] / double(Draws), 0.25, 0.02);
}

TEST_F(RandomHelperTest, RandomArrayAndBreakRankKeepTheElements) {
    const std::vector<int> source{4, 8, 15, 16, 23, 42};
    std::set<int> seen;
    // With six elements, the chance that 300 draws miss one of them is negligible.
    for (int i = 0; i < 300; ++i) seen.insert(RandomHelper::RandomArray(source));
    EXPECT_EQ(seen, std::set<int>(source.begin(), source.end()));
    EXPECT_THROW(RandomHelper::RandomArray(std::vector<int>{}), std::out_of_range);

    std::vector<int> shuffled = source;
    RandomHelper::BreakRank(shuffled);
    // Compares the elements without their order, since a shuffle may also give the original order.
    EXPECT_THAT(shuffled, ::testing::UnorderedElementsAreArray(source));
    std::vector<int> one{1};
    RandomHelper::BreakRank(one);
    EXPECT_THAT(one, ::testing::ElementsAre(1));
}

TEST_F(RandomHelperTest, GetRandListByCountTakesAWrappingRunNeverStartingAtTheLastEntry) {
    const std::vector<int> source{0, 1, 2, 3, 4};
    std::vector<int> dest{99};
    std::set<int> starts;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(RandomHelper::GetRandListByCount(&source, &dest, 3));
        ASSERT_EQ(dest.size(), 3u);
        // The source holds 0 to 4 in order, so each entry must be the one before plus 1, with 4
        // followed by 0.
        for (std::size_t k = 1; k < dest.size(); ++k) EXPECT_EQ(dest[k], (dest[k - 1] + 1) % 5);
        starts.insert(dest[0]);
    }
    // The start is drawn below count - 1 = 4, so all of 0 to 3 turn up and 4 does not.
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));

    // A count equal to the source's length copies it in order, without a drawn start.
    EXPECT_TRUE(RandomHelper::GetRandListByCount(&source, &dest, 5));
    EXPECT_EQ(dest, source);

    dest = {99};
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(RandomHelper::GetRandListByCount<int>(nullptr, &dest, 1));
    EXPECT_FALSE(RandomHelper::GetRandListByCount<int>(&source, nullptr, 1));
    EXPECT_FALSE(RandomHelper::GetRandListByCount(&source, &dest, -1));
    // The marker 99 is still there, so the refused calls did not clear the target.
    EXPECT_THAT(dest, ::testing::ElementsAre(99));

    // Source and target are the same list; two entries left show that clearing the target did not
    // empty the source first.
    std::vector<int> same = source;
    ASSERT_TRUE(RandomHelper::GetRandListByCount(&same, &same, 2));
    EXPECT_EQ(same.size(), 2u);
}

}  // namespace
