/*
 * Holds both forms of LapTime to the exact bits of std::fmod. Each form is tried with times that
 * grow as in a frame loop, with random finite pairs and with chosen edge values. The random
 * generators have fixed seeds, so a failing pair comes up again on the next run.
 */
#include "engine/anim/LapTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

namespace engine {
namespace {

// Bits are compared because float equality would take -0 for 0 and would fail a NaN against
// itself.
void ExpectSameBits(float t, float d) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(LapTime(t, d)), std::bit_cast<std::uint32_t>(std::fmod(t, d)))
        << "t " << t << " d " << d;
}

TEST(LapTime, GivesTheBitsOfTheRemainder) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The pairs reach each branch: {0, 1} returns the time itself, {1, 1} subtracts one lap,
    // {100.03333, 0.4} goes through double, and {3e7, 0.7}, at about 4.3e7 laps, is past 2^24 and
    // falls back to fmod.
    const float edges[][2] = {
        {0, 1}, {-0.0f, 1}, {0.999999f, 1}, {1, 1}, {1.0000001f, 1}, {2, 1}, {1.9999999f, 1},
        {0.4f, 0.4f}, {0.8f, 0.4f}, {1.2f, 0.4f}, {100.03333f, 0.4f}, {3e7f, 0.7f}, {1e30f, 3},
        {-0.5f, 1}, {-7.25f, 2}, {5, -2}, {5, 0}, {inf, 1}, {1, inf}, {nan, 1}, {1, nan},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
        {1e-40f, 3e-41f}, {std::numeric_limits<float>::max(), 1.5f}, {3e38f, 2e38f},
    };
    for (const auto& [t, d] : edges) ExpectSameBits(t, d);

    // A frame loop's times: lap lengths of animations, times summed a frame at a time.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> lap(0.01f, 5);
    std::uniform_real_distribution<float> frame(0.001f, 0.1f);
    for (int run = 0; run < 200; ++run) {
        const float d = lap(random);
        float t = 0;
        for (int step = 0; step < 2000; ++step) {
            ExpectSameBits(t, d);
            t += frame(random);
        }
    }
    // Any finite pair, whatever the quotient.
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffff);
    // The patterns from 0 to 0x7f7fffff are the non-negative finite floats, so drawing patterns
    // rather than values spreads the quotients over many magnitudes.
    for (int i = 0; i < 200000; ++i) ExpectSameBits(std::bit_cast<float>(bits(random)), std::bit_cast<float>(bits(random)));
}

TEST(LapTime, AKeptLapCountGivesTheSameBitsWhateverItHolds) {
    std::mt19937 random(11);
    const auto same = [](float t, float d, double& laps) {
        // Saved for the failure message, since the call may overwrite the count.
        const double given = laps;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(LapTime(t, d, laps)), std::bit_cast<std::uint32_t>(std::fmod(t, d)))
            << "t " << t << " d " << d << " laps given " << given;
    };
    // A looping animation's steps, with the count kept as a player keeps it, and times set
    // by hand in between that leave it stale.
    std::uniform_real_distribution<float> lap(0.01f, 5);
    std::uniform_real_distribution<float> frame(0.001f, 0.3f);
    std::uniform_real_distribution<float> jump(0, 5000);
    for (int run = 0; run < 200; ++run) {
        const float d = lap(random);
        float t = 0;
        double laps = 0;
        for (int step = 0; step < 2000; ++step) {
            same(t, d, laps);
            // Every 500th step jumps anywhere up to 5000. The kept count is then too high, which
            // gives a negative remainder, or too low, which gives one of d or more, and both must
            // be refused.
            t = step % 500 == 499 ? jump(random) : t + frame(random);
        }
    }
    // Any finite pair, with a count that is right, one off either way, or anything whole.
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffff);
    std::uniform_int_distribution<int> whole(0, (1 << 24) + 5);
    for (int i = 0; i < 100000; ++i) {
        const float t = std::bit_cast<float>(bits(random)), d = std::bit_cast<float>(bits(random));
        // The first call starts from 0 and leaves the count that the loop below bends; where that
        // count is 0, one less is negative and must not be tried.
        double right = 0;
        LapTime(t, d, right);
        for (double laps : {right, right - 1, right + 1, 0.0, static_cast<double>(whole(random))}) same(t, d, laps);
    }
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // For 4 over 2, the counts 0 and 1 leave 4 and 2, neither below 2; 2 gives the answer 0, and 7
    // gives -10, which is refused.
    for (const auto& [t, d] : {std::pair{-0.0f, 1.0f}, {-3.5f, 2.0f}, {inf, 1.0f}, {nan, 1.0f}, {1.0f, inf}, {4.0f, 2.0f}})
        for (double laps : {0.0, 1.0, 2.0, 7.0}) same(t, d, laps);
}

}  // namespace
}  // namespace engine
