/*
 * Runs the layout check on small canvases built from JSON text, where the right verdict for every
 * control can be worked out by hand. The fixture fixes the resolution, and each test instantiates
 * its template, steps one frame and compares the findings. The first test mixes controls that must
 * be reported with ones that must be passed over. The second covers a backdrop completely, which
 * is where the leniency towards backdrops has to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "startup/ScreenLayoutTestKit.h"

namespace {

using startup_test::LayoutFinding;
using startup_test::ScreenLayout;

// One screen with a case of each rule; the comment on each node says what the check
// must make of it.
constexpr const char* kScreen = R"({
  "name": "Canvas_Check", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
  "components": [{"type": "Canvas"}, {"type": "UIHitTester"}],
  "children": [
    {"name": "Backdrop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Panel", "rect": {"sizeOffset": [600, 600]}, "components": [{"type": "Image"}]},
    {"name": "Ok", "rect": {"anchorPosition": [0, -500], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Off", "rect": {"anchorPosition": [700, 0], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Under", "rect": {"anchorPosition": [0, 500], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Over", "rect": {"anchorPosition": [0, 500], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"sizeOffset": [80, 40]}, "components": [{"type": "Text", "text": "OK"}]}]},
    {"name": "Switch", "rect": {"anchorPosition": [-300, 500], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Toggle"}]},
    {"name": "Cover", "rect": {"anchorPosition": [-300, 500], "sizeOffset": [200, 200]}, "components": [{"type": "Image"}]},
    {"name": "Hidden", "active": false, "rect": {"anchorPosition": [700, 0], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Dead", "rect": {"anchorPosition": [700, 100], "sizeOffset": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
    {"name": "Faded", "rect": {"sizeOffset": [100, 100]}, "components": [{"type": "CanvasGroup", "alpha": 0}],
     "children": [{"name": "Btn", "rect": {"anchorPosition": [700, 200], "sizeOffset": [100, 100]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "List", "rect": {"anchorPosition": [300, -800], "sizeOffset": [400, 200]},
     "components": [{"type": "Image"}, {"type": "ScrollView", "content": "List/Content"}],
     "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "sizeOffset": [0, 1200]},
                   "children": [
                     {"name": "Shown", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchorPosition": [0, -100],
                                                "sizeOffset": [300, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]},
                     {"name": "ScrolledOut", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                      "anchorPosition": [0, -1000], "sizeOffset": [300, 150]},
                      "components": [{"type": "Image"}, {"type": "Button"}]},
                     {"name": "HalfShown", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                    "anchorPosition": [0, -175], "sizeOffset": [100, 150]},
                      "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
    {"name": "ListEdge", "rect": {"anchorPosition": [300, -850], "sizeOffset": [400, 40]}, "components": [{"type": "Image"}]},
    {"name": "Row", "rect": {"anchorPosition": [0, -300], "sizeOffset": [3000, 200]},
     "components": [{"type": "TweenAnimation", "id": "left", "autoPlay": false},
                    {"type": "TweenAnimation", "id": "right", "autoPlay": false}],
     "children": [{"name": "Beside", "rect": {"anchorPosition": [-1100, 0], "sizeOffset": [100, 100]},
                   "components": [{"type": "Image"}, {"type": "Button"}]},
                  {"name": "Middle", "rect": {"anchorPosition": [0, 0], "sizeOffset": [100, 100]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]}
  ]})";

class ScreenLayoutTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the pixel numbers in the expected texts: the middle of the canvas is (540, 960),
        // and an anchorPosition is added to that. Another resolution would change the expected
        // strings.
        engine::Screen::SetResolution(1080, 1920);
    }
};

TEST_F(ScreenLayoutTest, FindsTheControlsOffTheScreenOrUnderAnotherAndNothingElse) {
    auto t = engine::Template::FromJson("Canvas_Check", kScreen);
    engine::SceneObject* root = engine::Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    engine::Loop::Step(1.0 / 30);
    std::vector<std::string> found;
    // Each finding becomes one string of kind, control and detail, so a mismatch prints the whole
    // list at once.
    for (const LayoutFinding& f : ScreenLayout::Check(root))
        found.push_back((f.kind == LayoutFinding::Kind::OffScreen ? "off " : "covered ") + f.control + " " + f.detail);
    // Off lies at 540 + 700 = 1240, beyond the width of 1080. Under shares its place with the
    // later sibling Over, and Switch lies beneath the larger Cover. Switch comes last because the
    // check gathers buttons before toggles. Backdrop passes: Panel takes its centre, but 600 x 600
    // is less than half the screen, and sample points beside Panel still reach it. ScrolledOut and
    // Beside are clipped away by their views. HalfShown shows y 60 to 160 and ListEdge covers 90
    // to 130, so a sample near y 64 reaches it.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "off Off at (1240, 960)",
                         "covered Under a tap at (540, 1460) goes to Canvas_Check(Clone)/Over",
                         "covered Switch a tap at (240, 1460) hits Canvas_Check(Clone)/Cover, which takes no click",
                     }));
}

// Left and Right each cover exactly half of the 600 x 600 backdrop: 300 x 600 x 2 equals 360000,
// which still meets the at-most-half rule. The check therefore goes on to sample a 12 by 12 grid
// of points. Each of them lands on one of the two images, so the backdrop is reported after all.
TEST_F(ScreenLayoutTest, ABackdropCoveredAllOverIsFound) {
    auto t = engine::Template::FromJson("Canvas_Check", R"({
      "name": "Canvas_Check", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
      "components": [{"type": "Canvas"}, {"type": "UIHitTester"}],
      "children": [
        {"name": "Backdrop", "rect": {"sizeOffset": [600, 600]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Left", "rect": {"anchorPosition": [-150, 0], "sizeOffset": [300, 600]}, "components": [{"type": "Image"}]},
        {"name": "Right", "rect": {"anchorPosition": [150, 0], "sizeOffset": [300, 600]}, "components": [{"type": "Image"}]}
      ]})");
    engine::SceneObject* root = engine::Instantiate(t.get());
    engine::Loop::Step(1.0 / 30);
    const auto found = ScreenLayout::Check(root);
    // Exactly one finding is expected, since the two images carry no button or toggle. The assert
    // also keeps found[0] below from reading an empty vector.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].control, "Backdrop");
    // The centre x of 540 is the edge where the two images meet, and the tap there goes to Right,
    // the later sibling.
    EXPECT_EQ(found[0].detail, "a tap at (540, 960) hits Canvas_Check(Clone)/Right, which takes no click");
}

}  // namespace
