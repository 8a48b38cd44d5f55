/*
 * Checks that the shared random source repeats itself after a reseed and that its ranges keep
 * their bounds. The range tests look at many draws and assert only limits or the set of values
 * seen, so they don't depend on a particular sequence.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class RandomTest : public testing::EngineTest {};

std::vector<float> Draws() {
    std::vector<float> out;
    // Mixes an integer and a float draw in each entry, so equal lists show that both kinds follow
    // the seed.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Range(0.0f, 1.0f));
    return out;
}

TEST_F(RandomTest, SeedAndResetMakeDrawsReproducible) {
    Random::InitState(42);
    auto seeded = Draws();
    Random::InitState(42);
    EXPECT_EQ(Draws(), seeded);
    Random::InitState(43);
    EXPECT_NE(Draws(), seeded);

    Reset();
    auto afterReset = Draws();
    Reset();
    EXPECT_EQ(Draws(), afterReset);
}

TEST_F(RandomTest, IntRangeExcludesMaxAndGivesMinForAnEmptyRange) {
    std::set<int> seen;
    // With five possible values, 500 draws make a missing one practically impossible.
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -9), 5);
    // This span is 2^32 - 1, too wide for an int subtraction.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomTest, FloatRangeStaysBetweenTheBoundsInEitherOrder) {
    for (auto [a, b] : {std::pair{1.0f, 2.0f}, std::pair{2.0f, 1.0f}, std::pair{-0.3f, 0.7f}}) {
        for (int i = 0; i < 500; ++i) {
            const float v = Random::Range(a, b);
            EXPECT_GE(v, std::min(a, b));
            EXPECT_LE(v, std::max(a, b));
        }
    }
    // Equal bounds must come back exactly, hence no tolerance.
    EXPECT_EQ(Random::Range(3.5f, 3.5f), 3.5f);
}

}  // namespace
}  // namespace engine
