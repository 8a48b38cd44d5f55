/*
 * Tests the UI from templates to clicks on a simulated screen of 1080 by 1920 pixels. Most cases
 * build the screen in kScreen, then ask UIRaycast what lies at a pixel, or tap through UITestHooks
 * and count the clicks that arrive. Others inject presses, drags and touches by hand, because they
 * need control over what happens between the frames. The layout cases count the passes a group
 * receives after each kind of change. Text metrics and the canvas scaler are checked as plain
 * numbers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/AtlasRequests.h"
#include "engine/core/Camera.h"
#include "engine/core/Loop.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIHitTester.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"

namespace engine {
namespace {

// At 1080 by 1920 the reference of 540 by 960 gives a scale of 2. Btn, 100 by 50 units at the
// centre, covers x 440 to 640 and y 910 to 1010 in pixels. Off is centred on (940, 1560). Back
// stretches over the whole screen and takes whatever the others leave. The pixel points in the
// tests rest on these numbers.
constexpr const char* kScreen = R"({
  "name": "Canvas_Test",
  "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                 {"type": "UIHitTester"}],
  "children": [
    {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
     "components": [{"type": "Image", "sprite": "Atlas/Common:bg"}]},
    {"name": "Btn", "rect": {"anchorPosition": [0, 0], "sizeOffset": [100, 50]},
     "components": [{"type": "Image", "sprite": "Atlas/Late:icon"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"sizeOffset": [100, 50]},
                   "components": [{"type": "Text", "text": "OK", "raycastTarget": false}]}]},
    {"name": "Off", "rect": {"anchorPosition": [200, 300], "sizeOffset": [50, 50]},
     "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]}
  ]})";

class UITest : public testing::EngineTest {
protected:
    // The base set-up runs first. Only the Common atlas is registered here, so Btn's icon from
    // "Atlas/Late" has to be requested when the screen is built. The event system is needed for
    // taps to become clicks, and one test finds it again by its object's name.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        auto atlas = SpriteAtlas::FromJson("Common", R"({"sprites": [{"name": "bg", "rect": [0, 0, 64, 32]}]})");
        AssetTestHooks::Add("Atlas/Common", std::move(atlas));
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // The template is released on return, while the instance lives on in the scene. Instances
    // carry the name "Canvas_Test(Clone)", which the tap paths use.
    SceneObject* Make() {
        auto t = Template::FromJson("Canvas_Test", kScreen);
        return Instantiate(t.get());
    }
};

TEST_F(UITest, TemplateBuildsTheCanvasAndTheDumpShowsIt) {
    int lateRequests = 0;
    // Stands in for a late load: the handler builds the requested atlas and hands it over within
    // the call. The path it is registered under differs from the tag, so the sprite is found
    // through the hand-over and not by path.
    AtlasRequests::atlasRequested().Add([&](const std::string& tag, AtlasRequests::Hand hand) {
        ++lateRequests;
        EXPECT_EQ(tag, "Late");
        auto late = SpriteAtlas::FromJson("Late", R"({"sprites": [{"name": "icon", "rect": [0, 0, 10, 10]}]})");
        hand(AssetTestHooks::Add("Atlas/LateLoaded", std::move(late)));
    });
    SceneObject* root = Make();
    ASSERT_NE(root, nullptr);
    // One sprite on the screen names the late atlas, and it is asked for once.
    EXPECT_EQ(lateRequests, 1);
    auto* back = root->transform()->Find("Back")->gameObject()->GetComponent<Image>();
    EXPECT_FLOAT_EQ(back->uiRect()->rect().width, 540) << "screen over the scale factor 2";
    // Parents come before their children, and an object's button line follows its image line. Off
    // has an image without a sprite, hence "(none)".
    EXPECT_EQ(UITestHooks::VisibleScreen(),
              "canvas Canvas_Test(Clone)\n"
              "  image Canvas_Test(Clone)/Back: bg\n"
              "  image Canvas_Test(Clone)/Btn: icon\n"
              "  button Canvas_Test(Clone)/Btn\n"
              "  text Canvas_Test(Clone)/Btn/Label: OK\n"
              "  image Canvas_Test(Clone)/Off: (none)\n"
              "  button Canvas_Test(Clone)/Off (not interactable)\n");
}

// A tap goes to a point and not to an object, so what Tap answers may be another object than the
// one named by the path.
TEST_F(UITest, TapsHitTheTopmostTargetAndRespectInteractable) {
    SceneObject* root = Make();
    int clicks = 0;
    auto* button = root->transform()->Find("Btn")->gameObject()->GetComponent<Button>();
    button->onClick().AddListener([&] { ++clicks; });
    // The label is no raycast target, so the tap reaches the button's own image.
    EXPECT_EQ(UITestHooks::Tap("Canvas_Test(Clone)/Btn/Label"), button->gameObject());
    EXPECT_EQ(clicks, 1);
    // The tap lands on Off's image, but a button that is not interactable takes no click.
    EXPECT_EQ(UITestHooks::Tap("Canvas_Test(Clone)/Off"), nullptr);
    // The centre of the screen is the button; a corner only the full-screen back.
    EXPECT_EQ(UIRaycast::Hit({540, 960}), button->gameObject());
    EXPECT_EQ(UIRaycast::Hit({5, 5})->name(), "Back");
    button->SetInteractable(false);
    // The same point clicked before; now the answer is null and the count stays at 1, so the
    // earlier click does not leak into this tap.
    EXPECT_EQ(UITestHooks::TapPoint({540, 960}), nullptr);
    EXPECT_EQ(clicks, 1);
    root->SetActive(false);
    // With the canvas inactive not even the backdrop is hit.
    EXPECT_EQ(UIRaycast::Hit({540, 960}), nullptr);
}

// Two screens laid over each other: the later one ("Over") normally takes the hit.
TEST_F(UITest, SortingLayersAndOverridesDecideWhichCanvasTakesTheHit) {
    // Both screens have the same layer and the same order of 1, so only the hierarchy order
    // separates them, and the one made later wins.
    SceneObject* under = Make();
    SceneObject* over = Make();
    over->SetName("Over");
    SceneObject* btn = under->transform()->Find("Btn")->gameObject();
    EXPECT_EQ(UIRaycast::Hit({540, 960}), over->transform()->Find("Btn")->gameObject());
    // The template names no target graphic, and the button uses the image on its own object.
    EXPECT_EQ(btn->GetComponent<Button>()->targetGraphic(), btn->GetComponent<Image>());

    // A canvas added at run time without a hit tester of its own takes no hits.
    over->SetActive(false);
    // The new canvas takes the button's image out of the reach of the root's hit tester, so the
    // point falls through to the backdrop.
    auto* raised = btn->AddComponent<Canvas>();
    EXPECT_EQ(UIRaycast::Hit({540, 960})->name(), "Back");
    btn->AddComponent<UIHitTester>();
    EXPECT_EQ(UIRaycast::Hit({540, 960}), btn);
    // With an override it rises above the later screen.
    over->SetActive(true);
    // Without an override the nested canvas sorts with its root, which lies below the later
    // screen.
    EXPECT_EQ(UIRaycast::Hit({540, 960}), over->transform()->Find("Btn")->gameObject());
    raised->SetOverrideSorting(true);
    raised->SetSortingLayerName("Top");
    raised->SetSortingOrder(999);
    EXPECT_EQ(raised->sortingLayerName(), "Top");
    // Layer "Top" with order 999 now beats the other screen's default layer with order 1.
    EXPECT_EQ(UIRaycast::Hit({540, 960}), btn);
    // The sorting layer outranks any order on a lower layer.
    raised->SetSortingLayerName("Default");
    // Order 5 is higher than the other canvas's 1, yet the other one wins through its layer.
    raised->SetSortingOrder(5);
    over->GetComponent<Canvas>()->SetSortingLayerName("Top");
    EXPECT_EQ(UIRaycast::Hit({540, 960}), over->transform()->Find("Btn")->gameObject());
    // The canvas is gone from the object as soon as this call returns, without a frame being
    // stepped.
    DestroyNow(raised);
    EXPECT_EQ(btn->GetComponent<Canvas>(), nullptr);
}

TEST_F(UITest, TemplatesSetSortingPaddingAndTheButtonsGraphic) {
    // Btn has no graphic of its own here and names "Art", another child of the root, as its
    // target.
    auto t = Template::FromJson("Raised", R"({"name": "Raised", "components": [{"type": "Canvas",
        "overrideSorting": true, "sortingLayerName": "Top", "sortingOrder": 7, "pixelPerfect": true}],
      "children": [{"name": "Art", "components": [{"type": "Image", "raycastPadding": [1, 2, 3, 4]}]},
                   {"name": "Btn", "components": [{"type": "Button", "targetGraphic": "Art"}]}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto* canvas = root->GetComponent<Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "Top");
    // The key is the layer's position followed by the order: "Top" gives 1, and the order is 7. As
    // a pair it compares by layer first.
    EXPECT_EQ(canvas->SortKey(), std::make_pair(1, 7));
    EXPECT_TRUE(canvas->pixelPerfect());
    auto* art = root->transform()->Find("Art")->gameObject()->GetComponent<Image>();
    EXPECT_EQ(art->raycastPadding(), (RaycastPadding{1, 2, 3, 4}));
    EXPECT_EQ(root->transform()->Find("Btn")->gameObject()->GetComponent<Button>()->targetGraphic(), art);
}

TEST_F(UITest, RaycastPaddingShrinksTheHitArea) {
    SceneObject* root = Make();
    SceneObject* btn = root->transform()->Find("Btn")->gameObject();
    Vector2 centre;
    ASSERT_TRUE(UITestHooks::CenterOf(btn, centre));
    // Padding is given in canvas units and the hit rectangle in pixels, so the expected values are
    // multiplied by the object's scale.
    const float scale = btn->transform()->lossyScale().x;
    auto* image = btn->GetComponent<Image>();
    // 100 × 50 around the centre; 40 off the left and 30 off the top.
    image->SetRaycastPadding({40, 0, 0, 30});
    // From the centre, the remaining area runs from -10 to 50 units in x and from -25 to -5 in y.
    const Rect r = image->RaycastRect();
    EXPECT_NEAR(r.width, 60 * scale, 1e-3);
    EXPECT_NEAR(r.height, 20 * scale, 1e-3);
    // Three probes: 45 units left lies in the cut strip, 45 right and 20 down lies inside, and 20
    // up lies in the part cut from the top. All three were inside the rectangle before the
    // padding.
    EXPECT_NE(UIRaycast::Hit({centre.x - 45 * scale, centre.y}), btn);
    EXPECT_EQ(UIRaycast::Hit({centre.x + 45 * scale, centre.y - 20 * scale}), btn);
    EXPECT_NE(UIRaycast::Hit({centre.x, centre.y + 20 * scale}), btn);
}

// A world canvas has to be converted from units to pixels through its camera, for the hit test and
// for CenterOf alike.
TEST_F(UITest, AWorldCanvasIsHitWhereItsCameraShowsIt) {
    SceneObject* over = Make();  // a screen canvas with a backdrop over the whole screen
    over->SetActive(false);
    auto* cameraObject = SceneObject::Create("SceneCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // 1920 pixels show 10 units: 192 a unit
    cameraObject->transform()->SetPosition({20, 0, -10});
    auto* world = SceneObject::Create("World");
    // The canvas is 100 units wide while the camera shows about 5.6 by 10, so its rectangle covers
    // the whole view. The button is 2 by 1 units, or 384 by 192 pixels.
    UiRect::Ensure(world)->SetSizeOffset({100, 100});
    world->transform()->SetPosition({20, 0, 0});
    auto* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    world->AddComponent<UIHitTester>();
    auto* btn = SceneObject::Create("Btn");
    btn->transform()->SetParent(world->transform());
    UiRect::Ensure(btn)->SetSizeOffset({2, 1});
    btn->transform()->SetPosition({20, 1, 0});
    btn->AddComponent<Image>();
    btn->AddComponent<Button>();
    // One step lets the new objects settle before they are measured.
    Loop::Step(0.05);

    Vector2 centre;
    ASSERT_TRUE(UITestHooks::CenterOf(btn, centre));
    // The camera looks at (20, 0) and the button sits at (20, 1): one unit above the screen's
    // centre, so pixel (540, 1152).
    EXPECT_NEAR(centre.x, 540, 1e-2);
    EXPECT_NEAR(centre.y, 960 + 192, 1e-2);
    // Half the button's width is 192 pixels, so 180 to the right still hits and 200 misses.
    EXPECT_EQ(UIRaycast::Hit({540 + 180, 1152}), btn);
    EXPECT_NE(UIRaycast::Hit({540 + 200, 1152}), btn);
    EXPECT_NE(UIRaycast::Hit({20, 1}), btn);  // its world units are no pixels
    // The camera moves one unit right and one up: the button shows one unit lower left.
    cameraObject->transform()->SetPosition({21, 1, -10});
    // Seen from (21, 1), the button is at (-1, 0), which is pixel (348, 960). No frame is stepped
    // after the move, so the hit test has to read the camera as it is now.
    EXPECT_EQ(UIRaycast::Hit({540 - 192, 960}), btn);
    EXPECT_NE(UIRaycast::Hit({540, 1152}), btn);
    EXPECT_EQ(UITestHooks::TapPoint({540 - 192, 960}), btn);
    // A screen canvas lies over the world's, though it came first.
    over->SetActive(true);
    Loop::Step(0.05);
    // The screen canvas's backdrop takes the very point that clicked the world button just before.
    EXPECT_EQ(UIRaycast::Hit({540 - 192, 960})->name(), "Back");
}

// No frame is stepped in this test, so each hit has to reflect the latest positions and canvases.
// A result kept from an earlier query would fail here.
TEST_F(UITest, AMovedTargetIsHitWhereItNowIsAndANewScreenAtOnce) {
    SceneObject* root = Make();
    SceneObject* btn = root->transform()->Find("Btn")->gameObject();
    ASSERT_EQ(UIRaycast::Hit({540, 960}), btn);
    // 100 canvas units to the right, 200 pixels at the scale of 2.
    btn->GetComponent<Image>()->uiRect()->SetAnchorPosition({100, 0});
    // The button now covers x 640 to 840, so the old point at 540 reaches the backdrop and 740 is
    // the new centre.
    EXPECT_EQ(UIRaycast::Hit({540, 960})->name(), "Back");
    EXPECT_EQ(UIRaycast::Hit({740, 960}), btn);
    btn->GetComponent<Image>()->uiRect()->SetAnchorPosition({0, 0});
    EXPECT_EQ(UIRaycast::Hit({540, 960}), btn);
    // A screen shown after those moves lies on top at once.
    SceneObject* over = Make();
    EXPECT_EQ(UIRaycast::Hit({540, 960}), over->transform()->Find("Btn")->gameObject());
}

TEST_F(UITest, ClicksNeedThePressAndTheReleaseOnOneButtonOfALiveEventSystem) {
    SceneObject* root = Make();
    int clicks = 0;
    root->transform()->Find("Btn")->gameObject()->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    const Vector2 onButton{540, 960}, offButton{5, 5};
    // Press and release are both injected before the loop runs. The first point is where the
    // finger goes down and the second where it lifts, so the two can lie on different objects.
    auto touch = [](Vector2 down, Vector2 up) {
        InputInjection::TouchBegin(0, down);
        InputInjection::TouchEnd(0, up);
        Loop::StepFrames(2, 1.0 / 30);
    };
    Application::SetPlatform(Platform::Android);
    touch(onButton, onButton);
    EXPECT_EQ(clicks, 1) << "a touch is a pointer";
    // Neither half alone is a click: first the release misses the button, then the press does. The
    // count has to stay at 1 after both.
    touch(onButton, offButton);
    touch(offButton, onButton);
    EXPECT_EQ(clicks, 1) << "dragged off, or pressed elsewhere";
    Application::SetPlatform(Platform::Linux);
    EXPECT_NE(UITestHooks::TapPoint(onButton), nullptr) << "the mouse on the desktop";
    EXPECT_EQ(clicks, 2);
    // Input switched off between press and release drops the press.
    InputInjection::MousePosition(onButton);
    InputInjection::MouseButton(0, true);
    // This frame delivers the press, and the frame below runs with the event system disabled. The
    // release only comes once it is enabled again.
    Loop::Step(1.0 / 30);
    auto* events = SceneObject::Find("EventSystem")->GetComponent<EventSystem>();
    events->SetEnabled(false);
    Loop::Step(1.0 / 30);
    events->SetEnabled(true);
    InputInjection::MouseButton(0, false);
    Loop::StepFrames(2, 1.0 / 30);
    EXPECT_EQ(UITestHooks::TapPoint(onButton, 1.0 / 30), root->transform()->Find("Btn")->gameObject());
    // Only the full tap above adds a click. Had the interrupted press still counted, this would be
    // 4.
    EXPECT_EQ(clicks, 3);
    events->SetEnabled(false);
    // With the event system disabled the injected input reaches no button, and the tap answers
    // null.
    EXPECT_EQ(UITestHooks::TapPoint(onButton), nullptr);
    EXPECT_EQ(clicks, 3);
    // A click whose handler switches input off (a screen closing) ends the dispatch cleanly.
    events->SetEnabled(true);
    // This listener joins the counting one on the same click. The count of 4 shows that the click
    // was delivered although the event system was switched off during it.
    root->transform()->Find("Btn")->gameObject()->GetComponent<Button>()->onClick().AddListener(
        [&] { events->SetEnabled(false); });
    UITestHooks::TapPoint(onButton);
    EXPECT_EQ(clicks, 4);
}

// A drag area's press handler, as over a row of pages with buttons on them.
struct PressArea : Behaviour, IPointerDown, IPointerUp, IDrag {
    void OnPointerDown(PointerEvent&) override { ++downs; }
    void OnPointerUp(PointerEvent&) override {}
    void OnDrag(PointerEvent&) override { ++drags; }
    int downs = 0;
    int drags = 0;
};

TEST_F(UITest, AButtonUnderAPressHandlerTakesItsOwnTapsAndADragStillGoesToTheArea) {
    SceneObject* root = Make();
    // The area sits on the canvas root, above Btn and Back in the hierarchy, so it gets the events
    // that the object under the pointer does not take itself.
    auto* area = root->AddComponent<PressArea>();
    int clicks = 0;
    root->transform()->Find("Btn")->gameObject()->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    EXPECT_NE(UITestHooks::TapPoint({540, 960}), nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(area->downs, 0) << "the button took the press";
    // Dragged from the button, the area moves and the button does not click.
    InputInjection::MousePosition({540, 960});
    InputInjection::MouseButton(0, true);
    // Each move gets a frame of its own, so the press is seen at 540 before the pointer shows up
    // at 700. That is 160 pixels away and past the button's right edge at 640.
    Loop::Step(1.0 / 30);
    InputInjection::MousePosition({700, 960});
    Loop::Step(1.0 / 30);
    InputInjection::MouseButton(0, false);
    Loop::StepFrames(2, 1.0 / 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(area->drags, 1);
    // Off the button the area has the press.
    UITestHooks::TapPoint({5, 5});
    // The point lies on the backdrop, which has no press handler, so the press goes up to the
    // area. The earlier drag from the button added no press either, since the count is only 1 now.
    EXPECT_EQ(area->downs, 1);
}

TEST(TextLayout, FixedMetricWrapsAndSkipsTags) {
    TextGenerationSettings s;
    s.fontSize = 20;
    s.generationExtents = {100, 0};
    // A narrow letter counts as half the font size, so four make 40, and the tags add nothing. A
    // wide character counts as the full size, so two also make 40.
    EXPECT_FLOAT_EQ(TextLayout::GetPreferredWidth("<color=#FF0000FF>abcd</color>", s), 40);
    EXPECT_FLOAT_EQ(TextLayout::GetPreferredWidth("中文", s), 40);
    // 12 narrow letters of 10 wrap at 100 into two lines of 24 each.
    EXPECT_FLOAT_EQ(TextLayout::GetPreferredHeight("abcdefghijkl", s), 48);
    s.richText = false;
    // With rich text off the tag is plain text: three characters of 10.
    EXPECT_FLOAT_EQ(TextLayout::GetPreferredWidth("<b>", s), 30);
}

// Counts its layouts and places nothing.
class CountingGroup : public LayoutGroup {
public:
    float PreferredSize(int) const override { return 0; }
    void SetLayout() override { ++layouts; }
    int layouts = 0;
};

// Layout passes are costly, so idle frames must add none. The exact count after a change does not
// matter, only that it rises and then settles.
TEST_F(UITest, TheLayoutRunsAgainOnlyAfterAChangeOfTheUI) {
    SceneObject* root = Make();
    Transform* btn = root->transform()->Find("Btn");
    auto* group = btn->gameObject()->AddComponent<CountingGroup>();
    auto* label = btn->Find("Label")->gameObject();
    auto* scaler = root->GetComponent<CanvasScaler>();
    Loop::StepFrames(2, 1.0 / 30);
    // The first frames may lay out more than once, so the comparison starts from the settled
    // count.
    const int settled = group->layouts;
    EXPECT_GE(settled, 1);
    Loop::StepFrames(5, 1.0 / 30);
    EXPECT_EQ(group->layouts, settled) << "idle frames";

    struct Change {
        const char* what;
        std::function<void()> act;
    };
    // The order matters: the label is resized and given a new text while it is active, and hidden
    // only after that. The screen and scaler changes act on what the earlier entries left behind.
    const Change changes[] = {
        {"a child resized", [&] { UiRect::Ensure(label)->SetSizeOffset({120, 50}); }},
        {"a text changed", [&] { label->GetComponent<Text>()->SetText("Cancel"); }},
        {"a child hidden", [&] { label->SetActive(false); }},
        {"a child added", [&] { UiRect::Ensure(SceneObject::Create("Icon"))->SetParent(btn, false); }},
        {"the screen resized", [] { Screen::SetResolution(1080, 2400); }},
        {"the scale setting changed", [&] { scaler->matchWidthOrHeight = 1; }},
    };
    for (const Change& change : changes) {
        const int before = group->layouts;
        change.act();
        Loop::Step(1.0 / 30);
        EXPECT_GT(group->layouts, before) << change.what;
        // Two frames to settle, then three that must add nothing.
        Loop::StepFrames(2, 1.0 / 30);
        const int after = group->layouts;
        Loop::StepFrames(3, 1.0 / 30);
        EXPECT_EQ(group->layouts, after) << "idle after " << change.what;
    }
    // The scaler now matches the height: 2400 / 960 gives a scale of 2.5, and 2400 / 2.5 is 960
    // again.
    EXPECT_FLOAT_EQ(UiRect::Ensure(root)->rect().height, 960) << "the new screen over the scale by its height";

    // Battle widgets move every frame; no layout reads a place, a turn or a scale.
    const int before = group->layouts;
    label->transform()->SetLocalPosition({7, 8, 0});
    btn->SetLocalEulerAngles({0, 0, 15});
    root->transform()->Find("Btn")->SetLocalScale({2, 2, 1});
    Loop::StepFrames(2, 1.0 / 30);
    EXPECT_EQ(group->layouts, before) << "moves only";
    // The move itself was kept; it just caused no layout.
    EXPECT_EQ(label->transform()->localPosition().x, 7);
}

TEST_F(UITest, TheLayoutFindsItsGroupsAgainAfterAChangeOfTheHierarchy) {
    SceneObject* root = Make();
    Transform* btn = root->transform()->Find("Btn");
    auto* label = btn->Find("Label")->gameObject();
    auto* outer = btn->gameObject()->AddComponent<CountingGroup>();
    SceneObject* box = SceneObject::Create("Box");
    UiRect::Ensure(box)->SetParent(root->transform(), false);
    auto* inner = box->AddComponent<CountingGroup>();
    // A resize is a change of the layout alone: the roots found before are laid out again,
    // each group once.
    const auto moved = [&] {
        // Answers how many layouts each group got from one change. The label grows by one unit per
        // call, because setting the same size again would be no change and would trigger nothing.
        const int o = outer->layouts, i = inner->layouts;
        UiRect::Ensure(label)->SetSizeOffset(UiRect::Ensure(label)->sizeOffset() + Vector2{1, 0});
        Loop::Step(1.0 / 30);
        return std::pair{outer->layouts - o, inner->layouts - i};
    };
    Loop::StepFrames(2, 1.0 / 30);
    EXPECT_EQ(moved(), std::pair(1, 1)) << "two roots";
    inner->SetEnabled(false);
    EXPECT_EQ(moved(), std::pair(1, 0)) << "a disabled group";
    inner->SetEnabled(true);
    EXPECT_EQ(moved(), std::pair(1, 1)) << "enabled again";
    // Under the other group, the box is laid out as part of its tree, no longer as a root.
    box->transform()->SetParent(btn, false);
    // The numbers equal those for two roots: the box is reached once through the outer group and
    // not a second time on its own.
    EXPECT_EQ(moved(), std::pair(1, 1)) << "inside the other group";
    box->SetActive(false);
    EXPECT_EQ(moved(), std::pair(1, 0)) << "an inactive box";
    // The outer group goes with its object, and so does the box placed under it. The steps that
    // follow must not touch either of them.
    Destroy(btn->gameObject());
    Loop::Step(1.0 / 30);
    EXPECT_EQ(root->transform()->Find("Btn"), nullptr);
    Loop::StepFrames(2, 1.0 / 30);  // the pass after a destroyed root finds its roots anew
}

// The width ratio is 1080 / 540 = 2 and the height ratio 1920 / 1920 = 1, so each mode gives a
// distinct answer.
TEST_F(UITest, ScalerMatchesExpandsAndShrinks) {
    Screen::SetResolution(1080, 1920);
    CanvasScaler s;
    s.referenceResolution = {540, 1920};
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(), 2);
    s.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(), 1);
    s.matchWidthOrHeight = 0.5f;
    // Halfway between 2 and 1 is the square root of 2, not 1.5: the blend is made on a logarithmic
    // scale.
    EXPECT_NEAR(s.ComputeScaleFactor(), 1.41421f, 1e-4);
    s.screenMatchMode = ScreenMatchMode::Expand;
    // Expand takes the smaller ratio and Shrink the larger; the match value of 0.5 still set has
    // no effect on either.
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(), 1);
    s.screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(), 2);
}

}  // namespace
}  // namespace engine
