/*
 * Checks the world hit test in two ways: by asking for the object under a pixel, and by tapping
 * and counting the clicks that arrive. The fixture's screen size and camera give round pixel
 * positions, which the tests write in world units through `Pixel`. Each test changes the same
 * scene step by step, so later expectations depend on the earlier changes.
 */
#include "engine/ui/ColliderHitTester.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestHooks.h"

namespace engine {
namespace {

struct ClickCounter : Behaviour, IPointerClick {
    int clicks = 0;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

// A world camera of half-height 10 over a 1080 x 1920 screen: 96 pixels a unit, the
// screen's centre at the camera's x and y.
class ColliderHitTesterTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The height fixes the scale: 1920 pixels over 2 x 10 world units is 96 pixels a unit.
        Screen::SetResolution(1080, 1920);
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        SceneObject* cam = SceneObject::Create("WorldCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        tester = cam->AddComponent<ColliderHitTester>();
    }
    // The collider reaches one unit to each side of `at`, so a box at x = 3 covers x from 2 to 4.
    static SceneObject* Box(const char* name, Vector3 at, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>()->SetSize({2, 2});
        return o;
    }
    // Pixel(3, 0) is (828, 960). The result matches world coordinates only while the camera stands
    // at x = 0, y = 0.
    static Vector2 Pixel(float x, float y) { return {540 + 96 * x, 960 + 96 * y}; }
    Camera* camera = nullptr;
    ColliderHitTester* tester = nullptr;
};

TEST_F(ColliderHitTesterTest, TheNearestColliderOnTheMaskSeenByATesterCameraIsHit) {
    SceneObject* front = Box("Front", {3, 0, 0});
    // Directly behind the first box: the camera at z = -10 is 10 units from the front one and 15
    // from this one.
    SceneObject* back = Box("Back", {3, 0, 5});
    Box("Other", {-3, 0, 0}, 5);
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(3, 0)), front);
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(3.9f, 0.5f)), front) << "inside the box's edge";
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(0, 0)), nullptr) << "between the boxes";
    front->SetActive(false);
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(3, 0)), back) << "an inactive box takes no hit";
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(-3, 0))->name(), "Other");
    // Clears bit 5 alone, so the boxes on layer 0 can still be hit.
    tester->eventMask = ~(1 << 5);
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(-3, 0)), nullptr) << "its layer is off the mask";
    // The screen's centre now looks at x = 3, where only the back box is still active.
    camera->transform()->SetPosition({3, 0, -10});
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(0, 0)), back) << "the point follows the camera";
    tester->SetEnabled(false);
    EXPECT_EQ(ColliderHitTester::Hit(Pixel(0, 0)), nullptr) << "no tester, no world hits";
}

TEST_F(ColliderHitTesterTest, ATapOnAWorldObjectClicksItUnlessTheUIIsOverIt) {
    SceneObject* point = Box("Point", {0, 0, 0});
    auto* counter = point->AddComponent<ClickCounter>();
    UITestHooks::TapPoint(Pixel(0, 0));
    EXPECT_EQ(counter->clicks, 1);
    // This is pixel (1020, 1440): still on the screen, but outside the box, which ends at 1.
    UITestHooks::TapPoint(Pixel(5, 5));
    EXPECT_EQ(counter->clicks, 1) << "off the box";

    // Anchors from 0 to 1 with no size offset stretch the image over the whole canvas, so it lies
    // above the box at the screen's centre.
    auto screen = Template::FromJson("Canvas_Cover", R"({"name": "Canvas_Cover",
        "components": [{"type": "Canvas"}, {"type": "UIHitTester"}],
        "children": [{"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
                      "components": [{"type": "Image"}]}]})");
    Instantiate(screen.get());
    UITestHooks::TapPoint(Pixel(0, 0));
    EXPECT_EQ(counter->clicks, 1) << "the screen takes the tap";
}

}  // namespace
}  // namespace engine
