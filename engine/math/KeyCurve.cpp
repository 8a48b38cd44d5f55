/*
 * A curve is sorted once when built, and `Evaluate` then finds the two keys around a time by
 * binary search. Times at or beyond the ends return the end values. Between keys, an infinite
 * tangent holds the left value, a weighted side takes the Bezier form, and the rest is plain
 * Hermite.
 */
#include "engine/math/KeyCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Third = 1.0f / 3.0f;

// Tangents are slopes in value per time, so `dt` scales them to the segment's 0..1 range. With
// flat tangents from 0 to 1, t = 0.25 leaves h01 = 0.1875 - 0.03125 = 0.15625.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

/// The weighted segment is a Bezier in (time, value); unweighted sides keep a third,
/// which makes it the Hermite segment again.
float Weighted(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    // Clamping the weight keeps the control time inside the segment, which the bisection below
    // relies on.
    const float wOut = (a.weightedMode & KeyCurve::WeightedOut) ? std::clamp(a.outWeight, 0.0f, 1.0f) : Third;
    const float wIn = (b.weightedMode & KeyCurve::WeightedIn) ? std::clamp(b.inWeight, 0.0f, 1.0f) : Third;
    const float x1 = a.time + wOut * dt, x2 = b.time - wIn * dt;
    const float y1 = a.value + wOut * dt * a.outTangent, y2 = b.value - wIn * dt * b.inTangent;
    // Time grows with u (control times stay inside the segment), so bisection finds it.
    float lo = 0, hi = 1;
    // Forty halvings go past float precision, so no tolerance test is needed.
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (Bezier(a.time, x1, x2, b.time, mid) < time ? lo : hi) = mid;
    }
    return Bezier(a.value, y1, y2, b.value, 0.5f * (lo + hi));
}

}  // namespace

KeyCurve::KeyCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float KeyCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // A time past the first key and before the last has a later key, and one before it. On a
    // repeated inner time the search passes all the equal keys, so the last of them starts the
    // segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (b.time <= a.time) return b.value;
    // Must come before the formulas, which would turn an infinite tangent into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const bool weighted = (a.weightedMode & WeightedOut) || (b.weightedMode & WeightedIn);
    return weighted ? Weighted(a, b, time) : Hermite(a, b, time);
}

}  // namespace engine
