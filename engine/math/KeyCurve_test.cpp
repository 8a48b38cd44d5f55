/*
 * Builds curves from small key lists and compares single evaluations with fixed values, one table
 * row for each form or edge of the curve.
 */
#include "engine/math/KeyCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The weights and `weightedMode` stay 0, so these keys take the plain Hermite form unless a test
// changes them.
Keyframe Key(float time, float value, float inTangent = 0, float outTangent = 0) {
    Keyframe k;
    k.time = time;
    k.value = value;
    k.inTangent = inTangent;
    k.outTangent = outTangent;
    return k;
}

TEST(KeyCurve, HermiteWeightedHeldAndClampedGoldenValues) {
    Keyframe weightedOut = Key(0, 0);
    weightedOut.weightedMode = KeyCurve::WeightedOut;
    weightedOut.outWeight = 0.5f;
    // Copied after the mode is set, so it still goes through the weighted path; only its weight
    // differs.
    Keyframe third = weightedOut;
    third.outWeight = 1.0f / 3.0f;
    const float inf = std::numeric_limits<float>::infinity();
    // In the weighted row the control times are 0.5 and 2/3, so time 0.25 falls at u of about
    // 0.188, where the value is 3 * 0.812 * 0.188^2 + 0.188^3, about 0.0927. The last row is
    // halfway through a flat segment from 1 to 0, hence 0.5.
    struct Case {
        const char* what;
        std::vector<Keyframe> keys;
        float time, value;
    } cases[] = {
        {"no keys", {}, 0.5f, 0},
        {"flat tangents", {Key(0, 0), Key(1, 1)}, 0.25f, 0.15625f},
        {"unit tangents are a line", {Key(0, 0, 0, 1), Key(1, 1, 1, 0)}, 0.3f, 0.3f},
        {"keys sorted on build", {Key(1, 1), Key(0, 0)}, 0.25f, 0.15625f},
        {"before the first key", {Key(1, 2), Key(2, 4)}, -5, 2},
        {"after the last key", {Key(1, 2), Key(2, 4)}, 9, 4},
        {"weighted out side", {weightedOut, Key(1, 1)}, 0.25f, 0.0927595f},
        {"a third is the plain form", {third, Key(1, 1)}, 0.25f, 0.15625f},
        {"infinite tangent holds", {Key(0, 3, 0, inf), Key(1, 7)}, 0.9f, 3},
        {"three keys, second segment", {Key(0, 0), Key(1, 1), Key(3, 0)}, 2, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(KeyCurve(c.keys).Evaluate(c.time), c.value, 2e-5f) << c.what;
}

}  // namespace
}  // namespace engine
