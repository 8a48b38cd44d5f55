/*
 * Checks the two tutorial mask graphics against one shared target: the fliper, whose mesh frames
 * the target and leaves it open, and the button, which covers the target alone. The fixture builds
 * the tree from JSON, and the tests step the engine loop by hand, so the closing-in of the mark
 * can be read at known times. Mesh positions are in units around the canvas centre, while the
 * raycast points are screen points in which (540, 960) is that same centre.
 */
#include "guide/TutorialMaskGraphic.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRaycast.h"
#include "guide/GuideTestKit.h"
#include "guide/TutorialMaskButton.h"
#include "guide/TutorialMaskFliper.h"

namespace {

using guidetest::GuideScreensTest;

/// A full-screen canvas (1080 × 1920) with a 200 × 100 target at its centre and both
/// mask graphics over it; the game's clock stands still.
class TutorialMaskTest : public GuideScreensTest {
protected:
    void SetUp() override {
        GuideScreensTest::SetUp();
        auto t = engine::Template::FromJson("Masks", R"({"name": "Masks", "layer": 5,
          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
          "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "UIHitTester"}],
          "children": [
            {"name": "Target", "layer": 5, "rect": {"sizeOffset": [200, 100]}},
            {"name": "Fliper", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
             "components": [{"type": "TutorialMaskFliper"}]},
            {"name": "Button", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
             "components": [{"type": "TutorialMaskButton"}]}]})");
        root = engine::Instantiate(t.get());
        ASSERT_NE(root, nullptr);
        targetRect = dynamic_cast<engine::UiRect*>(root->transform()->Find("Target"));
        fliper = root->transform()->Find("Fliper")->gameObject()->GetComponent<TutorialMaskFliper>();
        button = root->transform()->Find("Button")->gameObject()->GetComponent<TutorialMaskButton>();
        ASSERT_TRUE(targetRect && fliper && button);
        // With the time scale at 0, a mark that followed game time would never close in, so the
        // size checks below also prove that it runs on real time.
        engine::Time::SetTimeScale(0);
        engine::Loop::Step(0.01);
    }
    // Width and height of the marked area as it stands now, which is larger than the target while
    // the mark is still closing in.
    static engine::Vector3 Size(const TutorialMaskGraphic& g) { return g._targetMax - g._targetMin; }
    engine::SceneObject* root = nullptr;
    engine::UiRect* targetRect = nullptr;
    TutorialMaskFliper* fliper = nullptr;
    TutorialMaskButton* button = nullptr;
};

TEST_F(TutorialMaskTest, TheMarkStartsAtTwiceTheTargetAndClosesInWithinHalfASecondOfRealTime) {
    EXPECT_FALSE(fliper->Marked()) << "idle: nothing marked";
    fliper->SetTarget(targetRect);
    EXPECT_EQ(Size(*fliper), engine::Vector3(400, 200, 0));
    // Six steps of 0.1 s make 0.6 s, just past the half second the mark may take.
    for (int i = 0; i < 6; ++i) engine::Loop::Step(0.1);
    EXPECT_EQ(fliper->refreshScale, 1);
    EXPECT_EQ(Size(*fliper), engine::Vector3(200, 100, 0));
    EXPECT_EQ(fliper->_targetMin, engine::Vector3(-100, -50, 0));

    fliper->StartToDisplay(nullptr);
    EXPECT_EQ(fliper->targetRect(), targetRect) << "a null display restarts on the same target";
    EXPECT_EQ(Size(*fliper), engine::Vector3(400, 200, 0));

    fliper->SetTarget(nullptr);
    EXPECT_FALSE(fliper->Marked());
}

TEST_F(TutorialMaskTest, TheFliperLeavesTheTargetOpenAndTheButtonCoversOnlyIt) {
    fliper->SetTarget(targetRect);
    button->SetTarget(targetRect);
    for (int i = 0; i < 6; ++i) engine::Loop::Step(0.1);
    fliper->Rebuild();
    button->Rebuild();

    const auto& mesh = fliper->mesh();
    // Vertices 0 to 3 are the corners of the full canvas and 4 to 7 those of the target, both
    // starting at the top left.
    ASSERT_EQ(mesh.vertices().size(), 8u);
    EXPECT_EQ(mesh.vertices()[0].position, engine::Vector3(-540, 960, 0));
    EXPECT_EQ(mesh.vertices()[2].position, engine::Vector3(540, -960, 0));
    EXPECT_EQ(mesh.vertices()[4].position, engine::Vector3(-100, 50, 0));
    EXPECT_EQ(mesh.vertices()[6].position, engine::Vector3(100, -50, 0));
    // Two triangles fill each side of the frame. None joins three of the inner vertices 4 to 7,
    // which is what keeps the hole open.
    EXPECT_EQ(mesh.indices(), (std::vector<int>{4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4}));
    ASSERT_EQ(button->mesh().vertices().size(), 4u);
    EXPECT_EQ(button->mesh().indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    struct Case {
        engine::Vector2 point;
        bool fliperHits, buttonHits;
    };
    // The first point is the canvas centre, inside the target; the second lies 440 left of it and
    // 860 below, far outside the 200 × 100 target. The two graphics must give opposite answers at
    // both.
    for (const Case& c : {Case{{540, 960}, false, true}, Case{{100, 100}, true, false}}) {
        EXPECT_EQ(fliper->IsRaycastLocationValid(c.point), c.fliperHits) << c.point.x;
        EXPECT_EQ(button->IsRaycastLocationValid(c.point), c.buttonHits) << c.point.x;
    }
    // Through the hit test: inside the target the button (drawn last) takes it; outside,
    // the button lets it fall to the fliper.
    EXPECT_EQ(engine::UIRaycast::Hit({540, 960}), button->gameObject());
    EXPECT_EQ(engine::UIRaycast::Hit({100, 100}), fliper->gameObject());
}

}  // namespace
