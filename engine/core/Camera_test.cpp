/*
 * Checks the choice of main camera and the mapping between screen, world and viewport points
 * against values worked out by hand. The mapping tests fix the resolution first, because pixel
 * size and aspect come from the screen. Their cameras stand unrotated at z = -10, so a screen
 * depth of 10 lands on the plane z = 0.
 */
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {
protected:
    Camera* Make(const char* name, bool mainTag = true) {
        SceneObject* go = SceneObject::Create(name);
        if (mainTag) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};

// Compares each axis by itself, so a failure names the axis; the tolerance absorbs float rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Make("untagged", false);
    Camera* off = Make("off");
    Camera* hidden = Make("hidden");
    Camera* live = Make("live");
    // Both were created before `live` and carry the tag, so only being disabled or inactive keeps
    // them from being chosen.
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), live);
    // Three cameras remain, but none of them qualifies, so the result is null again.
    DestroyNow(live->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, OrthographicScreenAndWorldPointsMapBothWays) {
    Screen::SetResolution(1080, 1920);
    Camera* cam = Make("cam");
    cam->SetOrthographic(true);
    // Half the height is 8, so half the width is 8 * 0.5625 = 4.5; the corners below are the
    // camera's position plus or minus these.
    cam->SetOrthographicSize(8);
    cam->transform()->SetPosition({2, 3, -10});
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(cam->pixelWidth(), 1080);

    // A depth of minus the camera's z reaches the z = 0 plane.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 4.5f, 3 - 8, 0});
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {2 + 4.5f, 3 + 8, 0});
    // A point on the camera's axis lands on the middle pixel, at depth 5 - (-10) = 15.
    ExpectNear(cam->WorldToScreenPoint({2, 3, 5}), {540, 960, 15});
    ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint({100, 250, 4})), {100, 250, 4});

    // The z of 0 passed here has no effect: the origin lies on the near plane, at -10 + 0.3 =
    // -9.7.
    const Ray ray = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {2, 3, -10 + cam->nearClipPlane()});

    // The set aspect overrides the pixel ratio, so half the width becomes 8 * 2 = 16 while the
    // pixel size stays the same.
    cam->SetAspect(2);
    ExpectNear(cam->ScreenToWorldPoint({0, 960, 10}), {2 - 16, 3, 0});
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, ViewportPointsAreTheViewAsAUnitSquare) {
    Screen::SetResolution(1080, 1920);
    Camera* cam = Make("cam");
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(8);
    cam->transform()->SetPosition({2, 3, -10});
    // Points outside the view are not clamped: 9 units to the right is twice the half width, so x
    // is (2 + 1) / 2 = 1.5.
    const struct {
        Vector3 world, viewport;
    } cases[] = {
        {{2, 3, 0}, {0.5f, 0.5f, 10}},
        {{2 - 4.5f, 3 - 8, 0}, {0, 0, 10}},
        {{2 + 4.5f, 3 + 8, 0}, {1, 1, 10}},
        {{2 + 9, 3, 0}, {1.5f, 0.5f, 10}},  // beyond the right edge
        {{-100, -100, 0}, {(-102 / 4.5f + 1) / 2, (-103 / 8.0f + 1) / 2, 10}},
    };
    for (const auto& c : cases) ExpectNear(cam->ToViewport(c.world), c.viewport);
}

TEST_F(CameraTest, PerspectiveRaysSpreadFromTheCamera) {
    Screen::SetResolution(1000, 1000);
    Camera* cam = Make("cam");
    cam->SetFieldOfView(90);
    cam->transform()->SetPosition({0, 0, -10});
    // At 90 degrees the top edge lies as high as it is far.
    ExpectNear(cam->ScreenToWorldPoint({500, 1000, 10}), {0, 10, 0});
    const Ray ray = cam->ScreenPointToRay({500, 1000, 0});
    // The near-plane point lies 0.3 up and 0.3 ahead of the camera, hence equal y and z; the
    // expected direction has unit length.
    ExpectNear(ray.direction, Vector3(0, 1, 1).normalized());
    // At depth 10 the half extent is 10, so 5 is halfway to the right edge: (0.5 + 1) / 2 * 1000 =
    // 750. Likewise -5 gives 250.
    ExpectNear(cam->WorldToScreenPoint({5, -5, 0}), {750, 250, 10});
}

}  // namespace
}  // namespace engine
