/*
 * Runs a follower placed through FollowPlacement beside a twin placed by a plain SetPosition, and
 * compares their local positions after each change. The steps form one sequence: each starts from
 * the state the previous one left, with the same FollowPlacement object, so its remembered point,
 * parent and local position are put to the test.
 */
#include "battle/characters/FollowPlacement.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class FollowPlacementTest : public engine::testing::EngineTest {};

// Comparing bits is stricter than comparing floats with ==, which takes 0 and -0 for equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// After every change the follower stands where `SetPosition` puts a twin under the same
// parents, to the bit: a skipped placement may never leave it behind.
TEST_F(FollowPlacementTest, AFollowerStandsWhereSetPositionPutsItAfterEveryChange) {
    SceneObject* canvas = SceneObject::Create("canvas");
    // The small scale makes the conversion to local space matter: for the first point the local x
    // is about (1.25 - 0.03) / 0.01 = 122.
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    SceneObject* root = SceneObject::Create("root");
    root->transform()->SetParent(canvas->transform(), false);
    root->transform()->SetLocalPosition({3, -2, 0});
    SceneObject* other = SceneObject::Create("other");
    other->transform()->SetEulerAngles({0, 0, 30});
    Transform* bar = SceneObject::Create("bar")->transform();
    Transform* twin = SceneObject::Create("twin")->transform();
    bar->SetParent(root->transform(), false);
    twin->SetParent(root->transform(), false);

    FollowPlacement follow;
    // The steps change this variable by reference, and the loop hands its current value to both
    // transforms.
    Vector3 point{1.25f, 0.5f, 0};
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"first placement", [] {}},
        {"nothing changed", [] {}},
        {"the point moved", [&] { point = {1.5f, 0.5f, 0}; }},
        {"the parent moved", [&] { root->transform()->SetLocalPosition({4, -2, 0}); }},
        {"the top was scaled", [&] { canvas->transform()->SetLocalScale({0.02f, 0.02f, 1}); }},
        {"the follower was moved by hand", [&] { bar->SetLocalPosition({7, 7, 0}); }},
        {"the follower went under a turned parent", [&] {
             // Both move together, so the twin stays a valid reference; the changed parent id is
             // what makes the follower be placed again.
             bar->SetParent(other->transform(), false);
             twin->SetParent(other->transform(), false);
         }},
        {"the new parent turned", [&] { other->transform()->SetEulerAngles({0, 0, 60}); }},
        {"the follower went to the root", [&] {
             // Without a parent the remembered id is 0, and a skip then depends on the point and
             // the local position alone.
             bar->SetParent(nullptr, false);
             twin->SetParent(nullptr, false);
         }},
        {"the point moved at the root", [&] { point = {-2, 9, 0}; }},
    };
    for (const Step& step : steps) {
        step.change();
        follow.Place(*bar, point);
        // The twin is placed at every step, even when the follower's placement was skipped.
        twin->SetPosition(point);
        const Vector3 got = bar->localPosition(), want = twin->localPosition();
        EXPECT_EQ(Bits(got.x), Bits(want.x)) << step.what;
        EXPECT_EQ(Bits(got.y), Bits(want.y)) << step.what;
        EXPECT_EQ(Bits(got.z), Bits(want.z)) << step.what;
    }
}

}  // namespace
