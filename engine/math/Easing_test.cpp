/*
 * Checks `InBack` against fixed values, such as 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975 at
 * one half, and that progress outside 0..1 is clamped.
 */
#include "engine/math/Easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Easing, InBackDipsBelowTheStartBeforeRisingToTheEnd) {
    const struct {
        float t;
        float value;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, -0.0641366f}, {0.5f, -0.0876975f}, {0.9f, 0.591172f}, {1, 1}, {1.5f, 1}};
    for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(Ease::InBack, c.t), c.value, 1e-4f) << c.t;
}

}  // namespace
}  // namespace engine
