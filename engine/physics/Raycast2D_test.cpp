/*
 * Runs both ray queries against real colliders in a small scene. The tests of RaycastAll shoot
 * through an orthographic camera at z -20, so they work in screen pixels; the flat query is called
 * directly in world units. Results are checked for order, distance, count and the colliders that
 * must be left out.
 */
#include "engine/physics/Raycast2D.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class Raycast2DTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 1000 pixels over a view 10 units high make 100 pixels per unit, with pixel 500 at world
        // 0. The screen positions in the tests rely on this.
        Screen::SetResolution(1000, 1000);
        SceneObject* go = SceneObject::Create("cam");
        cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        go->transform()->SetPosition({0, 0, -20});
    }
    // The box is centred on `at`, so the default size reaches 1 unit to each side.
    BoxCollider* Box(Vector3 at, Vector2 size = {2, 2}) {
        SceneObject* go = SceneObject::Create("box");
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // Slots of `hits` past the returned count keep what they held before, so check the count
    // before reading them.
    int Cast(Vector2 screen, float distance = 100) {
        return Raycast2D::RaycastAll(cam->ScreenPointToRay({screen.x, screen.y, 0}), hits, distance);
    }
    Camera* cam = nullptr;
    std::array<RayHit, 5> hits{};
};

TEST_F(Raycast2DTest, HitsComeNearestFirstWithPointDistanceAndId) {
    // Created before the nearer box, so that creation order alone would give the wrong result.
    BoxCollider* far = Box({0, 0, 10});
    BoxCollider* near = Box({0, 0, 0});
    Box({4, 4, 0});  // elsewhere
    ASSERT_EQ(Cast({500, 500}), 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].colliderInstanceID, near->GetInstanceID());
    // The ray starts on the near clip plane, not at the camera, so that distance is taken off.
    EXPECT_NEAR(hits[0].distance, 20 - cam->nearClipPlane(), 1e-4);
    EXPECT_EQ(hits[0].point, Vector2(0, 0));
    EXPECT_EQ(hits[1].collider, far);
}

TEST_F(Raycast2DTest, RayStopsAtItsLengthAndTheBufferHoldsFive) {
    for (int z = 0; z < 7; ++z) Box({0, 0, static_cast<float>(z)});
    // About 110 units from the camera and so past the ray's length of 100; even the ten-slot
    // buffer below gets only 7 hits.
    Box({0, 0, 90});
    EXPECT_EQ(Cast({500, 500}), 5);
    // The boxes stand one unit apart in depth, so the fifth is 4 behind the first.
    EXPECT_FLOAT_EQ(hits[4].distance, hits[0].distance + 4);
    std::array<RayHit, 10> many{};
    EXPECT_EQ(Raycast2D::RaycastAll(cam->ScreenPointToRay({500, 500, 0}), many, 100), 7);
}

TEST_F(Raycast2DTest, DisabledCollidersAndInactiveObjectsAreNeverHit) {
    Box({0, 0, 0})->SetEnabled(false);
    Box({0, 0, 1})->gameObject()->SetActive(false);
    SceneObject* parent = SceneObject::Create("parent");
    BoxCollider* child = Box({0, 0, 2});
    child->transform()->SetParent(parent->transform());
    // The child itself stays active; only its parent is switched off, which must be enough to hide
    // it.
    parent->SetActive(false);
    EXPECT_EQ(Cast({500, 500}), 0);
}

TEST_F(Raycast2DTest, BoxFollowsPositionScaleAndOffset) {
    BoxCollider* c = Box({1, 1, 0}, {2, 1});
    c->SetOffset({1, 0});
    // The centre becomes x = 1 + 1 * 2 = 3 and the size 4 by 3, so the box covers x 1 to 5 and y
    // -0.5 to 2.5 despite the negative scale.
    c->transform()->SetLocalScale({2, -3, 1});
    const Rect r = c->WorldRect();
    EXPECT_FLOAT_EQ(r.xMin(), 1 + 2 - 2);
    EXPECT_FLOAT_EQ(r.xMax(), 1 + 2 + 2);
    EXPECT_FLOAT_EQ(r.yMin(), 1 - 1.5f);
    EXPECT_FLOAT_EQ(r.yMax(), 1 + 1.5f);
    // Screen x 800 is world x 3 with this camera: inside the moved box.
    EXPECT_EQ(Cast({800, 500}), 1);
    // Pixels 610 and 590 are world x 1.1 and 0.9, on either side of the left edge at 1.
    EXPECT_EQ(Cast({610, 500}), 1);
    EXPECT_EQ(Cast({590, 500}), 0);
    // Pixels 740 and 760 are world y 2.4 and 2.6, on either side of the top edge at 2.5.
    EXPECT_EQ(Cast({800, 740}), 1);
    EXPECT_EQ(Cast({800, 760}), 0);
}

TEST_F(Raycast2DTest, FlatRayHitsOnlyItsLayersNearestFirstWithinItsLength) {
    const int enemy = LayerMask::NameToLayer("Enemy"), player = LayerMask::NameToLayer("Player");
    auto on = [&](BoxCollider* c, int layer) {
        c->gameObject()->SetLayer(layer);
        return c;
    };
    BoxCollider* holder = on(Box({0, 0, 0}), enemy);     // holds the origin
    BoxCollider* near = on(Box({3, 0, 5}), enemy);       // z plays no part
    BoxCollider* friendly = on(Box({5, 0, 0}), player);  // another layer
    BoxCollider* far = on(Box({7, 0.5f, 0}), enemy);
    on(Box({12, 0, 0}), enemy);                      // beyond the length
    // This box and the disabled one below lie on the path of the vertical ray further down, which
    // would enter them at distance 9 if they were hittable.
    BoxCollider* off = on(Box({3, 5, 0}), enemy);  // beside the ray
    off->gameObject()->SetActive(false);
    on(Box({3, 5, 0}), enemy)->SetEnabled(false);

    std::array<RayHit, 5> out{};
    // The direction has length 2 on purpose: without normalising, the distances 2 and 6 would come
    // out as 1 and 3.
    ASSERT_EQ(Raycast2D::RaycastFlat({0, 0}, {2, 0}, out, 10, LayerMask::GetMask({"Enemy"})), 3);
    EXPECT_EQ(out[0].collider, holder);
    EXPECT_FLOAT_EQ(out[0].distance, 0);
    EXPECT_EQ(out[1].collider, near);
    EXPECT_FLOAT_EQ(out[1].distance, 2);
    EXPECT_EQ(out[1].point, Vector2(2, 0));
    EXPECT_EQ(out[2].collider, far);
    EXPECT_FLOAT_EQ(out[2].distance, 6);

    // Adding the player layer lets in the box covering x 4 to 6, entered at distance 4, between
    // the other two.
    ASSERT_EQ(Raycast2D::RaycastFlat({0, 0}, {1, 0}, out, 10, LayerMask::GetMask({"Enemy", "Player"})), 4);
    EXPECT_EQ(out[2].collider, friendly);
    // An empty mask selects no layer, so nothing is hit.
    EXPECT_EQ(Raycast2D::RaycastFlat({0, 0}, {1, 0}, out, 10, 0), 0);
    // Backwards from the far side; a vertical ray; a one-slot buffer keeps the nearest.
    ASSERT_EQ(Raycast2D::RaycastFlat({9, 0}, {-1, 0}, out, 7, LayerMask::GetMask({"Enemy"})), 2);
    // Going left from 9, the far box is entered at distance 1 and the near one at 5. The holder's
    // edge at x 1 is 8 away, past the length of 7.
    EXPECT_EQ(out[0].collider, far);
    EXPECT_EQ(out[1].collider, near);
    ASSERT_EQ(Raycast2D::RaycastFlat({3, -5}, {0, 1}, out, 10, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(out[0].collider, near);
    EXPECT_FLOAT_EQ(out[0].distance, 4);
    std::array<RayHit, 1> one{};
    // Three boxes match here, and the single slot must get the closest, not the first created.
    ASSERT_EQ(Raycast2D::RaycastFlat({9, 0}, {-1, 0}, one, 10, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(one[0].collider, far);
}

}  // namespace
}  // namespace engine
