/*
 * Turns one 64-bit generator into bounded integers, floats and weighted picks. Most integer ranges
 * go through Next and Uniform, which redraws to stay unbiased, while NextLong scales a double. A
 * weighted pick totals the weights, draws a number from 1 to that total and walks the running sum
 * until it is reached. The generator is shared, so each draw shifts the ones that follow it.
 */
#include "framework/RandomHelper.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>

#include "framework/ArgumentException.h"
#include "framework/Log.h"

namespace {
// Seeded on first use from two 32-bit entropy words, joined as the high and low half.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{(std::uint64_t{std::random_device{}()} << 32) | std::random_device{}()};
    return generator;
}

std::uint64_t Draw() { return Generator()(); }

/// In [0, bound) without the modulo bias; 0 when `bound` is 0.
std::uint64_t Uniform(std::uint64_t bound) {
    if (bound == 0) return 0;
    // The largest multiple of `bound` up to UINT64_MAX; draws from there on are repeated. For 10,
    // UINT64_MAX ends in 5, so the last six values are refused and each remainder is equally
    // likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do v = Draw();
    while (v >= limit);
    return v % bound;
}

/// In [a, b); `a` when b <= a.
std::int64_t Next(std::int64_t a, std::int64_t b) {
    if (b <= a) return a;
    // Unsigned, because b - a can exceed INT64_MAX; adding the offset to `a` wraps back to the
    // right signed value.
    const auto span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + Uniform(span));
}

// The top 53 bits, as many as a double holds exactly, scaled to [0, 1); the largest result is 1 -
// 2^-53.
double NextDouble() { return static_cast<double>(Draw() >> 11) * 0x1.0p-53; }

std::int64_t SaturatingSum(std::span<const std::int64_t> weights) {
    std::int64_t total = 0;
    for (std::int64_t w : weights)
        if (__builtin_add_overflow(total, w, &total)) total = w > 0 ? INT64_MAX : INT64_MIN;
    return total;
}

std::int64_t Sum(std::span<const int> weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    return total;
}

/// The first index whose running sum of weights reaches `r`, or -1.
template <class W>
int FirstReaching(std::span<const W> weights, std::int64_t r) {
    // For weights {1, 3}, r = 1 gives index 0 and r = 2 to 4 give index 1. With r at least 1, a
    // zero weight is never the first to reach it.
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (__builtin_add_overflow(running, static_cast<std::int64_t>(weights[i]), &running)) running = INT64_MAX;
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

/// r in [1, total], then the index it falls on; -1 for a total of 0 or less.
int PickUpTo(std::span<const int> weights, std::int64_t total) {
    if (total <= 0) return -1;
    return FirstReaching(weights, Next(1, total + 1));
}
}  // namespace

std::uint64_t RandomHelper::Below(std::uint64_t bound) { return Uniform(bound); }

void RandomHelper::SetSeed(std::uint64_t seed) { Generator().seed(seed); }

std::uint64_t RandomHelper::RandUInt64() { return Draw(); }
std::int64_t RandomHelper::RandInt64() { return static_cast<std::int64_t>(RandUInt64()); }

std::int32_t RandomHelper::RandInt32() {
    return static_cast<std::int32_t>(Next(0, std::numeric_limits<std::int32_t>::max()));
}
std::uint32_t RandomHelper::RandUInt32() { return static_cast<std::uint32_t>(RandInt32()); }

int RandomHelper::RandomNumber(int lower, int upper) {
    if (lower > upper) throw ArgumentException("'minValue' cannot be greater than maxValue.", "minValue");
    return static_cast<int>(Next(lower, upper));
}

std::int64_t RandomHelper::NextLong(std::int64_t minValue, std::int64_t maxValue) {
    if (maxValue < minValue) throw ArgumentException("minValue is great than maxValue", "minValue");
    const auto span = static_cast<std::uint64_t>(maxValue) - static_cast<std::uint64_t>(minValue);
    if (span == 0) return minValue;
    // The widest span rounds to 2^64 as a double; times the largest factor it is 2^64 - 2^11,
    // which still fits.
    auto offset = static_cast<std::uint64_t>(NextDouble() * static_cast<double>(span));
    if (offset >= span) offset = span - 1;  // a double near 1 can round up to the whole span
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minValue) + offset);
}

bool RandomHelper::RandomBool() { return Next(0, 2) == 0; }

float RandomHelper::RandFloat01() { return static_cast<float>(RandomNumber(0, 1000000)) / 1000000.0f; }

int RandomHelper::Rand(int n) {
    // Next would quietly answer 1 for a negative n, hence the check here. Widening n keeps n + 1
    // from overflowing at INT_MAX.
    if (n < 0) throw ArgumentException("'minValue' cannot be greater than maxValue.", "minValue");
    return static_cast<int>(Next(1, static_cast<std::int64_t>(n) + 1));
}

std::vector<int> RandomHelper::GetRandoms(int sum, int min, int max) {
    // An empty or reversed range has room for nothing, so the loop below never calls RandomNumber
    // with bounds that would throw.
    const std::int64_t room = max > min ? static_cast<std::int64_t>(max) - min : 0;
    std::int64_t want = sum < 0 ? 0 : sum;
    if (want > room) {
        Log::Error("GetRandoms: " + std::to_string(sum) + " distinct values asked of [" + std::to_string(min) +
                       ", " + std::to_string(max) + "), only " + std::to_string(room) + " given",
                   LogColor::red);
        want = room;
    }
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(want));
    std::unordered_set<int> seen;
    // Repeats are drawn again. When the whole range is wanted, the last value alone takes about
    // `room` tries on average.
    while (static_cast<std::int64_t>(values.size()) < want) {
        const int v = RandomNumber(min, max);
        if (seen.insert(v).second) values.push_back(v);
    }
    return values;
}

int RandomHelper::RandomByWeight(std::span<const int> weights) {
    if (weights.empty()) return -1;
    return PickUpTo(weights, Sum(weights));
}

int RandomHelper::RandomByWeight(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    // The weight is not looked at: a single entry is picked even when it is 0.
    if (weights.size() == 1) return 0;
    return RandomByWeight(std::span<const int>(weights));
}

int RandomHelper::RandomByWeight(const std::vector<int>& weights, int weightRandomMinVal) {
    if (weights.empty()) return -1;
    if (weights.size() == 1) return 0;
    // With weights {1, 1} and a minimum of 4, r = 3 and r = 4 lie past the sum and give -1, half
    // of the draws.
    return PickUpTo(weights, std::max<std::int64_t>(Sum(weights), weightRandomMinVal));
}

int RandomHelper::RandomByWeight(const std::vector<std::int64_t>& weights) {
    if (weights.empty()) return -1;
    if (weights.size() == 1) return 0;
    std::int64_t total = SaturatingSum(weights);
    if (total <= 0) return -1;
    if (total == INT64_MAX) total = INT64_MAX - 1;  // room for the exclusive bound
    return FirstReaching(std::span<const std::int64_t>(weights), NextLong(1, total + 1));
}
