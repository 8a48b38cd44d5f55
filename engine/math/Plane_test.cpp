/*
 * Checks Plane::Raycast for its answer and for the distance it writes, which is set on misses too.
 * The rays cover head-on, slanted, behind and parallel cases, then a plane away from the origin.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

namespace {

TEST(Plane, RaycastMeetsOnlyInFrontOfTheOrigin) {
    const engine::Plane ground(engine::Vector3::forward(), engine::Vector3::zero());
    struct Case {
        engine::Vector3 origin, direction;
        bool hit;
        float enter;
    } cases[] = {
        {{2, 3, -10}, {0, 0, 1}, true, 10},   // straight on
        {{0, 0, -4}, {0, 3, 4}, true, 5},     // slanted: 5 units along the ray
        {{0, 0, 5}, {0, 0, 1}, false, -5},    // the plane lies behind
        {{0, 0, -1}, {1, 0, 0}, false, 0},    // parallel
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a Raycast that left `enter` unwritten would fail.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(engine::Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    // The normal becomes (0, 0, -1) and the plane's distance 3, so the ray gives -3 / -1 = 3.
    const engine::Plane shifted({0, 0, -2}, {0, 0, 3});
    float enter = 0;
    EXPECT_TRUE(shifted.Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), enter));
    EXPECT_NEAR(enter, 3, 1e-5f);
}

}  // namespace
