#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

/// `std::fmod(t, d)` with the same bits, cheaper for the times a looping animation
/// reaches: a time below one lap is its own remainder, `t - d` is exact below two laps,
/// and beyond, `t - k·d` taken in double is exact while k stays below 2^24 and is the
/// remainder when it lands in [0, d).
inline float LapTime(float t, float d) {
    if (t >= 0 && t < d) return t;
    if (t >= d && t < 2 * d) return t - d;
    if (t > 0 && d > 0) {
        const double q = static_cast<double>(t) / static_cast<double>(d);
        if (q < 16777216.0) {
            const double k = static_cast<double>(static_cast<std::int64_t>(q));
            const double r = static_cast<double>(t) - k * static_cast<double>(d);
            if (r >= 0 && r < static_cast<double>(d)) return static_cast<float>(r);
        }
    }
    return std::fmod(t, d);
}

/// `LapTime(t, d)` trying first the count of whole laps `laps` (a whole number below 2^24
/// that the last call left, or 0), which a looping animation keeps from step to step: `t`
/// less that many laps, taken in double, is exact, and in [0, d) it is the remainder. Saves
/// the division of every step but the one that starts a lap.
inline float LapTime(float t, float d, double& laps) {
    const double dd = d;
    if (laps >= 0 && laps < 16777216.0) {
        const double r = static_cast<double>(t) - laps * dd;
        if (r >= 0 && r < dd) return static_cast<float>(r);
    }
    const float local = LapTime(t, d);
    const double whole = (static_cast<double>(t) - local) / dd;
    laps = whole >= 0 && whole < 16777216.0 && whole == std::floor(whole) ? whole : 0;
    return local;
}

}  // namespace engine
