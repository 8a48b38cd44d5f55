/*
 * Feeds command scripts to a ConsoleRunner over small scenes built from JSON, and compares the
 * transcript with the exact text expected and with what the scene itself recorded: clicks,
 * presses, field texts, frames run. A test builds its scene, attaches listeners or logging
 * behaviours, makes a console over the fixture's stream and hands it a script; the console turns
 * the commands into input and frames of the engine's loop, which fill those records. The screen
 * has the canvases' reference size, so a control's expected point is the centre (270, 480) plus
 * its offsets: an anchorPosition of [0, 300] gives (270, 780). A `show` at the end of several
 * scripts is there to prove that nothing ran after the stop.
 */
#include "app/console/ConsoleRunner.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>
#include <sstream>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColliderHitTester.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::SceneObject;

// 540 × 960 at scale 1: a centred button of 100 × 50 spans (220..320, 455..505).
constexpr const char* kSingle = R"({
  "name": "Canvas_Test",
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                 {"type": "UIHitTester"}],
  "children": [
    {"name": "Title", "rect": {"anchorPosition": [0, 300], "sizeOffset": [300, 60]},
     "components": [{"type": "Text", "text": "你好"}]},
    {"name": "Icon", "rect": {"anchorPosition": [0, -300], "sizeOffset": [64, 64]},
     "components": [{"type": "Image", "sprite": "Atlas/Common:icon"}]},
    {"name": "Btn", "rect": {"sizeOffset": [100, 50]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Off", "rect": {"anchorPosition": [0, 100], "sizeOffset": [100, 50]},
     "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]}
  ]})";

// What show prints of it: what a player reads and touches, where it lies.
const std::string kSingleShown =
    "canvas Canvas_Test(Clone)\n"
    "  text Title: 你好 at (270, 780)\n"
    "  button Btn at (270, 480)\n"
    "  button Off (not interactable) at (270, 580)\n";
// What show all prints, and the checks read.
const std::string kSingleAll =
    "canvas Canvas_Test(Clone)\n"
    "  text Title: 你好 at (270, 780)\n"
    "  image Icon: icon\n"
    "  image Btn: (none)\n"
    "  button Btn at (270, 480)\n"
    "  image Off: (none)\n"
    "  button Off (not interactable) at (270, 580)\n";

// Two screens on two layers; the pop-up layer's modal mask covers the screen below it.
constexpr const char* kLayered = R"({
  "name": "Canvas_Root",
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                 {"type": "UIHitTester"}],
  "children": [
    {"name": "Canvas_RootNormal", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
     "children": [{"name": "Canvas_Main", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
                   "children": [{"name": "Btn", "rect": {"sizeOffset": [100, 50]},
                                 "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
    {"name": "Canvas_RootPopUp", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
     "children": [
       {"name": "Panel_Mask", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
        "components": [{"type": "Image"}]},
       {"name": "Canvas_Pop", "rect": {"anchorPosition": [0, 200], "sizeOffset": [300, 300]},
        "components": [{"type": "Image", "sprite": "Atlas/Common:icon"}],
        "children": [{"name": "Title", "rect": {"sizeOffset": [300, 40]}, "components": [{"type": "Text", "text": "Pop"}]},
                     {"name": "Btn", "rect": {"sizeOffset": [100, 50]},
                      "components": [{"type": "Image"}, {"type": "Button"}]}]}]}
  ]})";

// Holds what the tests share: a screen of known size, the atlas the templates name, an event
// system, the stream the consoles write to and the click counters. Consoles are locals of the
// tests and keep a reference to the stream, which as a member outlives them.
class ConsoleRunnerTest : public engine::testing::EngineTest {
protected:
    // The base set-up runs first, as the steps after it create assets and scene objects in the
    // engine it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(540, 960);
        // The JSON templates name this sprite as "Atlas/Common:icon": the path the atlas is
        // registered under, a colon, then the sprite's name. It has to be registered before a
        // template is instantiated, or the listings could not print "image Icon: icon".
        auto atlas =
            engine::SpriteAtlas::FromJson("Common", R"({"sprites": [{"name": "icon", "rect": [0, 0, 8, 8]}]})");
        engine::AssetTestHooks::Add("Atlas/Common", std::move(atlas));
        // Taps and drags reach the UI through this component. Its object keeps the name
        // "EventSystem" because two tests look it up by that name to switch input off.
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // The instance's root carries "(Clone)" after the template's name, so the transcripts say
    // Canvas_Test(Clone) while the paths given to Find begin below the root. The handle to the
    // template ends with this call; the instance goes on living in the scene.
    SceneObject* Make(const char* name, const char* json) {
        auto t = engine::Template::FromJson(name, json);
        return engine::Instantiate(t.get());
    }
    // Adds a listener that counts the clicks of the button at `path`, which is relative to `root`
    // and must name an object with a Button, since neither lookup is checked. The counter belongs
    // to the fixture, so it can still be read after the button has been destroyed.
    int* CountClicks(SceneObject* root, const char* path) {
        auto* counter = &clicks_.emplace_back(0);
        root->transform()->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick().AddListener(
            [counter] { ++*counter; });
        return counter;
    }
    // Runs the script as a file would be run, without a prompt, so each command is echoed with ">
    // ". The console must have been made over `out`, whose text is the answer. One console may be
    // run several times: its frame count and failure carry over, while the line numbers in its
    // messages start again at 1.
    std::string Run(ConsoleRunner& console, const std::string& script) {
        std::istringstream in(script);
        // Drops what earlier runs or direct calls of Show wrote, so the answer holds this script's
        // text alone.
        out.str("");
        console.RunLines(in, false);
        return out.str();
    }
    std::ostringstream out;
    // A deque because its emplace_back leaves the existing elements where they are. The listeners
    // hold pointers to these counters, and a vector would move them when a second counter is
    // added.
    std::deque<int> clicks_;
};

// Covers the plain commands in one script. An unknown command, a path that names nothing and a tap
// that clicks nothing are answered and passed over; they are not failed checks, so the script goes
// on until `quit`.
TEST_F(ConsoleRunnerTest, AScriptShowsTapsAndStepsAndGoesOnAfterBadLines) {
    SceneObject* root = Make("Canvas_Test", kSingle);
    int* clicks = CountClicks(root, "Btn");
    // Fixes the length of a frame, on which the frame count at the end depends: 0.51 s × 30 is
    // 15.3 frames, and the wait runs on to the 16th.
    engine::Time::SetTargetFrameRate(30);
    ConsoleRunner console(out, false);
    const std::string transcript = Run(console,
                                       "show\n"
                                       "show all\n"
                                       "tap Btn\n"
                                       "jump\n"
                                       "help\n"
                                       "tap Nope\n"
                                       "tap Off\n"
                                       "tap 270 480\n"
                                       "tap 5 5\n"
                                       "\n"
                                       "frames 3\n"
                                       "wait 0.51\n"
                                       "quit\n"
                                       "show\n");
    // The blank line leaves no echo, and neither does the `show` after `quit`. "Off" is tapped
    // although it is not interactable: the tap lands on its own image but makes no click, which
    // the answer tells apart from (5, 5), where nothing lies.
    EXPECT_EQ(transcript,
              "> show\n" + kSingleShown + "> show all\n" + kSingleAll +
              "> tap Btn\n"
              "tap Btn: clicked Canvas_Test(Clone)/Btn\n"
              "> jump\n"
              "unknown command \"jump\"; the commands are:\n" + std::string(ConsoleCommand::kHelp) + "\n"
              "> help\n"
              "the commands:\n" + ConsoleCommand::kHelp + "\n"
              "> tap Nope\n"
              "tap: no control or scene object shows at \"Nope\" (show lists them)\n"
              "> tap Off\n"
              "tap Off: no button took the tap at (270, 580); it landed on Canvas_Test(Clone)/Off\n"
              "> tap 270 480\n"
              "tap (270, 480): clicked Canvas_Test(Clone)/Btn\n"
              "> tap 5 5\n"
              "tap (5, 5): no button took the tap at (5, 5); nothing of the UI is there\n"
              "> frames 3\n"
              "> wait 0.51\n"
              "> quit\n");
    // One click came by path and one by point; both reach the same button, whose area includes
    // (270, 480).
    EXPECT_EQ(*clicks, 2);
    // Four taps of two frames, three frames, and 0.51 s at 30 frames a second.
    EXPECT_EQ(console.framesRun(), 8 + 3 + 16);
}

// Home starts switched on, and tapping Shop turns Shop on and Home off through the ToggleGroup on
// the root, so the listing proves the group reacted as well as the toggle. Locked takes the hit at
// 480 + 200 = 680 but keeps its state.
TEST_F(ConsoleRunnerTest, TogglesShowTheirStateAndTakeTapsByPath) {
    SceneObject* root = Make("Canvas_Tabs", R"({
      "name": "Canvas_Tabs",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                     {"type": "UIHitTester"}, {"type": "ToggleGroup"}],
      "children": [
        {"name": "Home", "rect": {"anchorPosition": [-100, 0], "sizeOffset": [100, 50]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": ""}]},
        {"name": "Shop", "rect": {"anchorPosition": [100, 0], "sizeOffset": [100, 50]},
         "components": [{"type": "Image"}, {"type": "Toggle", "group": ""}]},
        {"name": "Locked", "rect": {"anchorPosition": [0, 200], "sizeOffset": [100, 50]},
         "components": [{"type": "Image"}, {"type": "Toggle", "group": "", "interactable": false}]}]})");
    ConsoleRunner console(out, false);
    const std::string transcript = Run(console, "tap Shop\ntap Locked\nshow\n");
    EXPECT_EQ(transcript,
              "> tap Shop\n"
              "tap Shop: clicked Canvas_Tabs(Clone)/Shop\n"
              "> tap Locked\n"
              "tap Locked: no button took the tap at (270, 680); it landed on Canvas_Tabs(Clone)/Locked\n"
              "> show\n"
              "canvas Canvas_Tabs(Clone)\n"
              "  toggle Home (off) at (170, 480)\n"
              "  toggle Shop (on) at (370, 480)\n"
              "  toggle Locked (off, not interactable) at (270, 680)\n");
    // Asks the component itself, so that a listing which merely printed the wrong state could not
    // pass.
    EXPECT_TRUE(root->transform()->Find("Shop")->gameObject()->GetComponent<engine::Toggle>()->isOn());
}

// Draws two labels in each immediate GUI pass. The rectangles are x, y, width and height, so {0,
// 60, 800, 30} is listed as (0, 60, 800 x 30), even though it is wider than the 540 pixels of the
// screen.
struct Overlay : engine::Behaviour {
    void OnImmediateGui() override {
        engine::ImmediateGui::Label({0, 0, 200, 30}, "FPS: 30");
        engine::ImmediateGui::Label({0, 60, 800, 30}, "");
    }
};

// The labels exist only as the record of a GUI pass, so a frame has to run before `show` can list
// them. They are listed although no canvas shows.
TEST_F(ConsoleRunnerTest, ShowListsTheLabelsOfTheLastGuiPass) {
    SceneObject::Create("Overlay")->AddComponent<Overlay>();
    ConsoleRunner console(out, false);
    EXPECT_EQ(Run(console, "frames 1\nshow\n"),
              "> frames 1\n"
              "> show\n"
              "(no canvas shows)\n"
              "gui label (0, 0, 200 x 30): FPS: 30\n"
              "gui label (0, 60, 800 x 30): \n");
}

// Both layers fill the screen and later siblings lie on top: the mask covers Canvas_Main, and
// Canvas_Pop, which comes after the mask, stays within reach. Its button sits at 480 + 200 = 680,
// away from the one below at 480.
TEST_F(ConsoleRunnerTest, ScreensShowByLayerAndTapsMeetTheMaskAsAPlayersWould) {
    SceneObject* root = Make("Canvas_Root", kLayered);
    int* below = CountClicks(root, "Canvas_RootNormal/Canvas_Main/Btn");
    int* popup = CountClicks(root, "Canvas_RootPopUp/Canvas_Pop/Btn");
    ConsoleRunner console(out, false);
    // Called directly and not through a script, so the output holds no echoed command.
    console.Show(true);
    EXPECT_EQ(out.str(),
              "canvas Canvas_Root(Clone)\n"
              "  layer Canvas_RootNormal\n"
              "    screen Canvas_Main\n"
              "      image Btn: (none)\n"
              "      button Btn at (270, 480) (under Canvas_Root(Clone)/Canvas_RootPopUp/Panel_Mask)\n"
              "  layer Canvas_RootPopUp\n"
              "    screen Panel_Mask\n"
              "      image Panel_Mask: (none)\n"
              "    screen Canvas_Pop\n"
              "      image Canvas_Pop: icon\n"
              "      text Title: Pop at (270, 680)\n"
              "      image Btn: (none)\n"
              "      button Btn at (270, 680)\n");
    // Without the images a layer of nothing else to read or touch shows no heading.
    out.str("");
    console.Show();
    EXPECT_EQ(out.str(),
              "canvas Canvas_Root(Clone)\n"
              "  layer Canvas_RootNormal\n"
              "    screen Canvas_Main\n"
              "      button Btn at (270, 480) (under Canvas_Root(Clone)/Canvas_RootPopUp/Panel_Mask)\n"
              "  layer Canvas_RootPopUp\n"
              "    screen Canvas_Pop\n"
              "      text Title: Pop at (270, 680)\n"
              "      button Btn at (270, 680)\n");
    // A path may leave out its leading parts as long as one control matches. "Btn" alone fits two
    // and taps neither. "Canvas_Main/Btn" is unique, so the tap is really sent and meets the mask;
    // a covered control is not refused beforehand, as a covered scene object is.
    EXPECT_EQ(Run(console, "tap Btn\ntap Canvas_Main/Btn\ntap Canvas_Pop/Btn\n"),
              "> tap Btn\n"
              "tap: \"Btn\" names 2 controls: Canvas_Root(Clone)/Canvas_RootNormal/Canvas_Main/Btn "
              "Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn; give more of the path\n"
              "> tap Canvas_Main/Btn\n"
              "tap Canvas_Main/Btn: no button took the tap at (270, 480); it landed on "
              "Canvas_Root(Clone)/Canvas_RootPopUp/Panel_Mask\n"
              "> tap Canvas_Pop/Btn\n"
              "tap Canvas_Pop/Btn: clicked Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn\n");
    EXPECT_EQ(*below, 0);
    EXPECT_EQ(*popup, 1);

    // Input switched off, as while a screen opens: the tap reaches nothing.
    SceneObject::Find("EventSystem")->GetComponent<engine::EventSystem>()->SetEnabled(false);
    // The full path from the root names the same button as the shorter one above. It is still
    // found with input off, so the answer gives the reason the tap failed and does not claim that
    // the control is missing.
    EXPECT_EQ(Run(console, "tap Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn\n"),
              "> tap Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn\n"
              "tap Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn: no button took the tap at (270, 680); "
              "input is off\n");
    // Still the one click from before the input was switched off.
    EXPECT_EQ(*popup, 1);
}

// Implementing IPointerClick is what makes a scene object with a collider count as one that takes
// taps. Boxes made without this behaviour can lie in the way but are not listed.
struct ClickCounter : engine::Behaviour, engine::IPointerClick {
    int clicks = 0;
    void OnPointerClick(engine::PointerEvent&) override { ++clicks; }
};

// A map scene under a world camera of half-height 10: 48 pixels a unit, the screen's centre
// at the world's origin. A finger reaches a point of it only where nothing lies over it.
TEST_F(ConsoleRunnerTest, SceneObjectsThatTakeTapsShowWithTheirPointsAndTakeTapsOnlyWhereAFingerReaches) {
    // With 48 pixels to a unit, a box at x = 2 shows at 270 + 2 × 48 = 366, and one at x = 20 at
    // 1230, far beyond the screen's 540. The camera stands at z = -10 looking along z, so a
    // smaller z is nearer to it.
    SceneObject* cam = SceneObject::Create("MapCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    // Lets pointer input reach colliders through this camera. The pointer is kept so that the end
    // of the test can disable it.
    auto* tester = cam->AddComponent<engine::ColliderHitTester>();
    SceneObject* map = SceneObject::Create("Map");
    // Makes a box two units wide and high, 96 pixels on the screen, below "Map" so that its path
    // reads Map/name. Answers null when no handler is asked for; the calls that do so ignore the
    // result.
    const auto box = [map](const char* name, engine::Vector3 at, bool handler = true) -> ClickCounter* {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(map->transform(), false);
        o->transform()->SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({2, 2});
        return handler ? o->AddComponent<ClickCounter>() : nullptr;
    };
    ClickCounter* point = box("Point", {2, 0, 0});
    ClickCounter* far = box("Far", {20, 0, 0});
    ClickCounter* covered = box("Covered", {0, -5, 0});
    ClickCounter* behind = box("Behind", {-4, 0, 5});
    // Same x and y as Behind but nearer to the camera, so it takes the hit there. Having no click
    // handler, it blocks the finger without being something to tap itself.
    box("Front", {-4, 0, 0}, false);
    box("Plain", {-2, 5, 0}, false);
    // Two objects of one name under one parent share their whole path, a case where "give more of
    // the path" would be useless advice and the answer has to differ.
    box("Twin", {0, 5, 0});
    box("Twin", {0, 7, 0});
    // The panel is centred at 480 - 240 = 240 and spans (170..370, 190..290), which puts it over
    // Covered, whose y of -5 also comes to 240.
    Make("Canvas_Cover", R"({
      "name": "Canvas_Cover",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                     {"type": "UIHitTester"}],
      "children": [{"name": "Panel", "rect": {"anchorPosition": [0, -240], "sizeOffset": [200, 100]},
                    "components": [{"type": "Image"}]}]})");
    ConsoleRunner console(out, false);
    // Scene objects are listed after the canvases, each with the reason a finger would not reach
    // it. Front and Plain do not appear, for want of a handler.
    EXPECT_EQ(Run(console, "show all\n"),
              "> show all\n"
              "canvas Canvas_Cover(Clone)\n"
              "  image Panel: (none)\n"
              "scene object Map/Point at (366, 480)\n"
              "scene object Map/Far at (1230, 480) (off the screen)\n"
              "scene object Map/Covered at (270, 240) (under the UI)\n"
              "scene object Map/Behind at (78, 480) (under Map/Front)\n"
              "scene object Map/Twin at (270, 720)\n"
              "scene object Map/Twin at (270, 816)\n");
    // For scene objects the reach is tested before the tap: what is off the screen or covered is
    // refused with its point and what lies over it. The last tap is ten pixels below Point's
    // centre and still inside its box, which spans 432..528 in height.
    EXPECT_EQ(Run(console, "tap Point\ntap Map/Far\ntap Covered\ntap Behind\ntap Twin\ntap Plain\ntap 366 470\n"),
              "> tap Point\n"
              "tap Point: touched Map/Point\n"
              "> tap Map/Far\n"
              "tap: Map/Far lies off the screen, at (1230, 480)\n"
              "> tap Covered\n"
              "tap: Map/Covered lies under Canvas_Cover(Clone)/Panel, at (270, 240)\n"
              "> tap Behind\n"
              "tap: Map/Behind lies under Map/Front, at (78, 480)\n"
              "> tap Twin\n"
              "tap: \"Twin\" names 2 scene objects: Map/Twin Map/Twin; no longer path tells them apart\n"
              "> tap Plain\n"
              "tap: no control or scene object shows at \"Plain\" (show lists them)\n"
              "> tap 366 470\n"
              "tap (366, 470): touched Map/Point\n");
    EXPECT_EQ(point->clicks, 2) << "the path and the point tap through the same input";
    // Proves that the refusals above sent no input that clicked one of these three.
    EXPECT_EQ(far->clicks + covered->clicks + behind->clicks, 0);

    // Without a camera that lets taps reach the scene, no object of it takes one.
    tester->SetEnabled(false);
    // With the tester disabled the objects vanish from the listing and their paths no longer
    // resolve, so the answer is the one for an unknown name.
    EXPECT_EQ(Run(console, "show\ntap Point\n"),
              "> show\n"
              "canvas Canvas_Cover(Clone)\n"
              "> tap Point\n"
              "tap: no control or scene object shows at \"Point\" (show lists them)\n");
    EXPECT_EQ(point->clicks, 2);
}

// The click destroys the whole screen, so the path in the answer has to be known without going
// back to the button afterwards. The following `show` confirms that the canvas is gone.
TEST_F(ConsoleRunnerTest, ATapThatClosesItsScreenStillReportsTheClick) {
    SceneObject* root = Make("Canvas_Test", kSingle);
    root->transform()->Find("Btn")->gameObject()->GetComponent<engine::Button>()->onClick().AddListener(
        [root] { engine::Destroy(root); });
    ConsoleRunner console(out, false);
    EXPECT_EQ(Run(console, "tap Btn\nshow\n"),
              "> tap Btn\n"
              "tap Btn: clicked Canvas_Test(Clone)/Btn\n"
              "> show\n"
              "(no canvas shows)\n");
}

// A finger reaches only the screen: a button laid past its edge, a point or a drag beyond it
// are refused, not tapped where no finger could be.
TEST_F(ConsoleRunnerTest, WhatLiesOffTheScreenIsNotTapped) {
    SceneObject* root = Make("Canvas_Test", kSingle);
    int* clicks = CountClicks(root, "Btn");
    // Moves the button's centre to 480 + 600 = 1080, above the top edge at 960, while it stays
    // active and can be found by its path.
    root->transform()->Find("Btn")->gameObject()->GetComponent<engine::UiRect>()->SetAnchorPosition({0, 600});
    ConsoleRunner console(out, false);
    // The right edge is exclusive: with a width of 540, x = 540 already lies outside. The drag
    // begins where the button used to be, over nothing, yet the answer is about its end; leaving
    // the screen is judged before what lies under the start.
    EXPECT_EQ(Run(console, "tap Btn\ntap 270 -5\ntap 540 480\ndrag 270 480 270 1000\n"),
              "> tap Btn\n"
              "tap: Canvas_Test(Clone)/Btn lies off the screen, at (270, 1080)\n"
              "> tap 270 -5\n"
              "tap (270, -5): (270, -5) lies off the screen\n"
              "> tap 540 480\n"
              "tap (540, 480): (540, 480) lies off the screen\n"
              "> drag 270 480 270 1000\n"
              "drag (270, 480) to (270, 1000): it leaves the screen\n");
    EXPECT_EQ(*clicks, 0);
}

// What the pointer does each frame: the finger's phase or the mouse button's edge, and where.
struct PointerLog : engine::Behaviour {
    // One entry for each frame with pointer activity, such as "moved 290,480"; idle frames add
    // nothing. A test can therefore compare the steps of a drag in order.
    std::vector<std::string> frames;
    // Touches are looked at first, and the mouse only when there are none, so a frame yields at
    // most one entry even if both were reported.
    void Update() override {
        using engine::Input;
        // Cuts the position to whole pixels, which loses nothing for the drags used here, as their
        // steps are whole numbers.
        auto at = [](engine::Vector2 p) { return " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
        if (Input::touchCount() > 0) {
            // Indexed by the numeric value of the touch's phase, so the order of these words must
            // follow the order of that enum.
            static const char* phases[] = {"began", "moved", "still", "ended", "cancelled"};
            const engine::Touch t = Input::GetTouch(0);
            frames.push_back(phases[static_cast<int>(t.phase)] + at(t.position));
        } else if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) {
            const auto m = Input::mousePosition();
            // A press or release also has to be told from holding, so the edges are asked first
            // and "held" is what remains. Down wins if one frame should report both edges.
            const char* edge = Input::GetMouseButtonDown(0) ? "down" : Input::GetMouseButtonUp(0) ? "up" : "held";
            frames.push_back(edge + at({m.x, m.y}));
        }
    }
};

// The same drag has to arrive as a finger on Android and as the mouse on Linux, with equal steps.
// It takes six frames: down at the start, four moves of a quarter each (80 pixels, so 20 at a
// time), and up at the end point without moving further.
TEST_F(ConsoleRunnerTest, ADragGoesDownMovesInStepsAndLiftsByFingerOrMouse) {
    Make("Canvas_Test", kSingle);
    const struct {
        engine::Platform platform;
        std::vector<std::string> frames;
    } cases[] = {
        {engine::Platform::Android,
         {"began 270,480", "moved 290,480", "moved 310,480", "moved 330,480", "moved 350,480", "ended 350,480"}},
        {engine::Platform::Linux,
         {"down 270,480", "held 290,480", "held 310,480", "held 330,480", "held 350,480", "up 350,480"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Application::SetPlatform(c.platform);
        auto* pointer = SceneObject::Create("Pointer")->AddComponent<PointerLog>();
        ConsoleRunner console(out, false);
        // The second drag starts over nothing, but is carried out all the same: the answer only
        // mentions it, and its six frames make the count 12.
        EXPECT_EQ(Run(console, "drag 270 480 350 480\ndrag 5 5 6 6\n"),
                  "> drag 270 480 350 480\n"
                  "drag (270, 480) to (350, 480): began on Canvas_Test(Clone)/Btn\n"
                  "> drag 5 5 6 6\n"
                  "drag (5, 5) to (6, 6): nothing of the UI is there\n");
        // Takes the first drag's six entries; the second drag adds its own behind them. The list
        // must hold at least six for the range to be valid.
        EXPECT_EQ(std::vector(pointer->frames.begin(), pointer->frames.begin() + 6), c.frames);
        EXPECT_EQ(console.framesRun(), 12);
        engine::Destroy(pointer->gameObject());
        // Steps the loop directly, so this frame between the two platforms is not part of a
        // console's count.
        engine::Loop::StepFrames(1, 0.1);
    }
}

// A pad that takes presses as a skill button's hit zone does: where the press went down and up.
struct PadLog : engine::Behaviour, engine::IPointerDown, engine::IPointerUp {
    // Downs and ups go into one list in the order they arrive, so a press without its release, or
    // two in the wrong order, would show.
    std::vector<std::string> presses;
    // Whole pixels, enough for the centres and end points the tests use.
    static std::string At(engine::Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    void OnPointerDown(engine::PointerEvent& e) override { presses.push_back("down " + At(e.position)); }
    void OnPointerUp(engine::PointerEvent& e) override { presses.push_back("up " + At(e.position)); }
};

// The guide's "hold and slide": a drag starts on a control by its path, names with spaces and
// all, through the same input as a finger; a path that names nothing draggable says why.
TEST_F(ConsoleRunnerTest, ADragStartsOnAControlByItsPathAndEndsAtAPointOrAnotherControl) {
    // The raw string needs its own delimiter: the name "Skill (0)" contains a closing bracket
    // followed by a quote, which would end a plain R"( literal in the middle of the JSON.
    SceneObject* root = Make("Canvas_Pads", R"json({
      "name": "Canvas_Pads",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                     {"type": "UIHitTester"}],
      "children": [
        {"name": "Skill (0)", "rect": {"anchorPosition": [-100, 0], "sizeOffset": [100, 100]},
         "components": [{"type": "Image"}]},
        {"name": "Goal 1", "rect": {"anchorPosition": [100, 0], "sizeOffset": [100, 100]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Code", "rect": {"anchorPosition": [0, 200], "sizeOffset": [300, 60]},
         "components": [{"type": "Image"}, {"type": "InputField"}]}]})json");
    // The template gives this object an image alone. The handler added here is what makes `show`
    // call it a touch area and lets a drag start on it, so it must be there before the script
    // runs.
    auto* pad = root->transform()->Find("Skill (0)")->gameObject()->AddComponent<PadLog>();
    ConsoleRunner console(out, false);
    // Two numbers at the end are read as a point and the rest as the path: "Goal 1 900 2000" is
    // the control "Goal 1" and (900, 2000). Otherwise the line is split where both halves name a
    // control, so "Skill (0) Goal 1" works despite the spaces. The field shows but takes no drag,
    // which gets an answer of its own.
    EXPECT_EQ(Run(console,
                  "show\n"
                  "drag Skill (0) 200 500\n"
                  "drag Skill (0) Goal 1\n"
                  "drag Code 1 1\n"
                  "drag Nope 1 1\n"
                  "drag Skill (0) Nope\n"
                  "drag Goal 1 900 2000\n"),
              "> show\n"
              "canvas Canvas_Pads(Clone)\n"
              "  touch area Skill (0) at (170, 480)\n"
              "  button Goal 1 at (370, 480)\n"
              "  field Code \"\" at (270, 680)\n"
              "> drag Skill (0) 200 500\n"
              "drag Skill (0) to (200, 500): began on Canvas_Pads(Clone)/Skill (0)\n"
              "> drag Skill (0) Goal 1\n"
              "drag Skill (0) to Goal 1: began on Canvas_Pads(Clone)/Skill (0)\n"
              "> drag Code 1 1\n"
              "drag: Canvas_Pads(Clone)/Code takes no drag (show lists what does)\n"
              "> drag Nope 1 1\n"
              "drag: no control shows at \"Nope\" (show lists them)\n"
              "> drag Skill (0) Nope\n"
              "drag: \"Skill (0) Nope\" names no control and then another (show lists them)\n"
              "> drag Goal 1 900 2000\n"
              "drag Goal 1 to (900, 2000): it leaves the screen\n");
    // The second drag ends at the centre of Goal 1, 270 + 100 = 370, and the pad still hears the
    // release, although the pointer has left it by then.
    EXPECT_EQ(pad->presses, (std::vector<std::string>{"down 170,480", "up 200,500", "down 170,480", "up 370,480"}));
    EXPECT_EQ(console.framesRun(), 12) << "two drags of six frames; the refused ones run none";
}

// A control under a mask or another screen is listed with what a tap there meets.
TEST_F(ConsoleRunnerTest, AControlThatATapWouldNotReachSaysWhatLiesOverIt) {
    // Cover has the same rectangle as Pad and comes later, so its image takes the hit without
    // having a handler. Ghost's image is no raycast target, so a tap at its centre meets nothing,
    // not even the button itself.
    SceneObject* root = Make("Canvas_Pads", R"json({
      "name": "Canvas_Pads",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                     {"type": "UIHitTester"}],
      "children": [
        {"name": "Pad", "rect": {"sizeOffset": [100, 100]}, "components": [{"type": "Image"}]},
        {"name": "Cover", "rect": {"sizeOffset": [100, 100]}, "components": [{"type": "Image"}]},
        {"name": "Ghost", "rect": {"anchorPosition": [0, 300], "sizeOffset": [100, 100]},
         "components": [{"type": "Image", "raycastTarget": false}, {"type": "Button"}]}]})json");
    root->transform()->Find("Pad")->gameObject()->AddComponent<PadLog>();
    ConsoleRunner console(out, false);
    EXPECT_EQ(Run(console, "show\n"),
              "> show\n"
              "canvas Canvas_Pads(Clone)\n"
              "  touch area Pad at (270, 480) (under Canvas_Pads(Clone)/Cover)\n"
              "  button Ghost at (270, 780) (a tap there reaches nothing)\n");
    SceneObject::Find("EventSystem")->GetComponent<engine::EventSystem>()->SetEnabled(false);
    // Looks for this one line only, leaving open where it stands and how the controls are listed
    // while input is off.
    EXPECT_NE(Run(console, "show\n").find("input is off: no tap reaches the screen now\n"), std::string::npos);
}

// Goes through the three cases of `type`, which names no target: no field showing, exactly one,
// and two. The rest of the line is the text, spaces included, so "GIFT 1" arrives whole.
TEST_F(ConsoleRunnerTest, TypeFillsTheOneTextFieldThatShowsAndNamesTheFieldsOtherwise) {
    constexpr const char* kForm = R"({
      "name": "Canvas_Form",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [540, 960]},
                     {"type": "UIHitTester"}],
      "children": [
        {"name": "Code", "rect": {"sizeOffset": [300, 60]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Code/Label"}],
         "children": [{"name": "Label", "rect": {"sizeOffset": [300, 60]}, "components": [{"type": "Text"}]}]}]})";
    ConsoleRunner console(out, false);
    EXPECT_EQ(Run(console, "type GIFT 1\n"), "> type GIFT 1\ntype: no text field shows\n");

    SceneObject* form = Make("Canvas_Form", kForm);
    auto* field = form->transform()->Find("Code")->gameObject()->GetComponent<engine::InputField>();
    std::string changed;
    // The listener writes to a local by reference, so `changed` has to live for as long as the
    // field may be typed into, here to the end of the test.
    field->onValueChanged().Add([&changed](std::string v) { changed = v; });
    // The label is listed too, because the field copies its text into the component named by
    // textComponent.
    EXPECT_EQ(Run(console, "type GIFT 1\nshow\n"),
              "> type GIFT 1\n"
              "type: Canvas_Form(Clone)/Code holds \"GIFT 1\"\n"
              "> show\n"
              "canvas Canvas_Form(Clone)\n"
              "  field Code \"GIFT 1\" at (270, 480)\n"
              "  text Code/Label: GIFT 1 at (270, 480)\n");
    EXPECT_EQ(changed, "GIFT 1") << "the screen hears the change as from a keyboard";

    // Two fields: which one the player meant is not known, so neither is filled.
    Make("Canvas_Form", kForm);
    // Both instances have the same path, and the answer still lists each one, so the count and the
    // names agree.
    EXPECT_EQ(Run(console, "type X\n"),
              "> type X\ntype: 2 text fields show: Canvas_Form(Clone)/Code Canvas_Form(Clone)/Code\n");
    EXPECT_EQ(field->text(), "GIFT 1");
}

// The quit is already pending when the script starts. The first command is echoed but runs no
// frame, and the second is not reached.
TEST_F(ConsoleRunnerTest, StopsWhenTheGameQuits) {
    ConsoleRunner console(out, false);
    engine::Application::Quit();
    EXPECT_EQ(Run(console, "frames 5\nshow\n"), "> frames 5\nthe game quit\n");
    EXPECT_EQ(console.framesRun(), 0);
}

// A text that appears after some frames, as a screen's does when it has opened.
struct LateText : engine::Behaviour {
    // Compared with exactly 0, so the text is set once, in the tenth Update; after that the count
    // goes on below zero and changes nothing.
    int framesLeft = 10;
    void Update() override {
        if (--framesLeft == 0) gameObject()->GetComponent<engine::Text>()->SetText("Ready");
    }
};

TEST_F(ConsoleRunnerTest, PassedChecksSayNothingAndAFailedOneStopsTheScriptWithItsLineAndTheScreens) {
    Make("Canvas_Test", kSingle);
    ConsoleRunner console(out, false);
    const std::string transcript = Run(console,
                                       "# the title shows\n"
                                       "expect 你好\n"
                                       "expect-not Goodbye\n"
                                       "\n"
                                       "expect Goodbye\n"
                                       "show\n");
    EXPECT_EQ(transcript,
              "> expect 你好\n"
              "> expect-not Goodbye\n"
              "> expect Goodbye\n"
              "line 5: expect Goodbye failed: the screens do not show it; the screens show:\n" + kSingleAll);
    EXPECT_TRUE(console.failed());

    // A fresh console, since a failure stays recorded in the one it happened in.
    ConsoleRunner other(out, false);
    // The text is looked for inside the printed lines, so it may span a control's name and the
    // beginning of its text: "Title: 你" is part of "text Title: 你好".
    EXPECT_EQ(Run(other, "expect-not Title: 你\nframes 1\n"),
              "> expect-not Title: 你\n"
              "line 1: expect-not Title: 你 failed: the screens show it; the screens show:\n" + kSingleAll);
    EXPECT_TRUE(other.failed());
    EXPECT_EQ(other.framesRun(), 0);
}

TEST_F(ConsoleRunnerTest, ExpectScreenAsksTheGameWhereTheScreenOfAPathStands) {
    using State = ConsoleRunner::ScreenState;
    // A closed screen fails with the list of what shows instead. An unknown path fails without it,
    // since the path is at fault and not the state of the screens.
    const struct {
        State state;
        const char* answer;  // empty: passes
    } cases[] = {
        {State::Showing, ""},
        {State::Closed, "line 1: expect-screen Prefabs/UI/Bag failed: that screen is not showing; the screens show:\n"
                        "(no canvas shows)\n"},
        {State::Unknown, "line 1: expect-screen Prefabs/UI/Bag failed: no screen has that template path\n"},
    };
    for (const auto& c : cases) {
        ConsoleRunner console(out, false);
        std::string asked;
        // Answers with the state of this case and keeps the path, so the test can see that it is
        // handed over unchanged. It refers to locals of the loop body, which outlive the run of
        // the console that calls it.
        console.SetScreenCheck([&](const std::string& path) {
            asked = path;
            return c.state;
        });
        EXPECT_EQ(Run(console, "expect-screen Prefabs/UI/Bag\n"), std::string("> expect-screen Prefabs/UI/Bag\n") + c.answer);
        EXPECT_EQ(asked, "Prefabs/UI/Bag");
        EXPECT_EQ(console.failed(), *c.answer != '\0');
    }
    // With no check set, the command answers as for an unknown path. The console may not simply
    // call the function, as calling an empty std::function throws.
    ConsoleRunner unaware(out, false);
    EXPECT_EQ(Run(unaware, "expect-screen Prefabs/UI/Bag\n"),
              "> expect-screen Prefabs/UI/Bag\nline 1: expect-screen Prefabs/UI/Bag failed: no screen has that template path\n");
}

TEST_F(ConsoleRunnerTest, WaitUntilRunsTheGameUntilTheTextShowsOrItsTimeIsOut) {
    SceneObject* root = Make("Canvas_Test", kSingle);
    // LateText changes the Text on its own object, so it has to be added to Title and not to the
    // root.
    root->transform()->Find("Title")->gameObject()->AddComponent<LateText>();
    engine::Time::SetTargetFrameRate(30);
    ConsoleRunner console(out, false);
    // The last word is the time allowed, in seconds, and what stands before it is the text. Five
    // seconds would be 150 frames; the count of 10 below shows that the wait ends early.
    EXPECT_EQ(Run(console, "wait-until Ready 5\nexpect Ready\n"), "> wait-until Ready 5\n> expect Ready\n");
    EXPECT_EQ(console.framesRun(), 10) << "it stops at the frame the text shows";
    EXPECT_FALSE(console.failed());

    const std::string transcript = Run(console, "wait-until Never 0.5\nshow\n");
    // Compares the beginning only, up to the title, which now reads "Ready"; the controls listed
    // after it are left open.
    EXPECT_TRUE(transcript.starts_with("> wait-until Never 0.5\n"
                                       "line 1: wait-until Never 0.5 failed: it did not show within 0.5 s of game time; "
                                       "the screens show:\ncanvas Canvas_Test(Clone)\n  text Title: Ready at (270, 780)\n"))
        << transcript;
    EXPECT_EQ(transcript.find("> show"), std::string::npos);
    // One frame of leeway, as summed frame times may reach the limit a frame sooner or later.
    EXPECT_NEAR(console.framesRun(), 10 + 15, 1);
    EXPECT_TRUE(console.failed());
}

// A check without its number counts as a failed one. If it were passed over like an unknown
// command, a script with a slip in it would seem to succeed while testing nothing.
TEST_F(ConsoleRunnerTest, ACheckThatCannotBeReadFailsAScriptButNotAPlayerAtThePrompt) {
    ConsoleRunner script(out, false);
    EXPECT_EQ(Run(script, "wait-until Ready\nshow\n"),
              "> wait-until Ready\n"
              "line 1: wait-until Ready failed: wait-until needs a text and then a number of seconds, 0 or more\n");
    EXPECT_TRUE(script.failed());

    // At the prompt the player reads why and goes on; the exit code still tells.
    ConsoleRunner player(out, false);
    // Run cannot be used here, because it runs without a prompt.
    std::istringstream in("expect Ready\nframes 2\n");
    out.str("");
    player.RunLines(in, true);
    // Commands are not echoed at the prompt; each "> " asks for a line. The first is followed by
    // the failure, the second by `frames 2`, which prints nothing, and the third meets the end of
    // the input.
    EXPECT_EQ(out.str(),
              "> line 1: expect Ready failed: the screens do not show it; the screens show:\n(no canvas shows)\n"
              "> > ");
    // The frames ran after the failed check, so the console did go on.
    EXPECT_EQ(player.framesRun(), 2);
    EXPECT_TRUE(player.failed());
}

TEST_F(ConsoleRunnerTest, NoCommandRunsPastTheTimeLimitAndReachingItFailsTheRun) {
    engine::Time::SetTargetFrameRate(30);
    ConsoleRunner console(out, false);
    // The limit is a point on the game's unscaled clock and not a length of time, hence the
    // current time plus one second.
    console.SetTimeLimit(engine::Time::unscaledTimeAsDouble() + 1);
    EXPECT_EQ(Run(console, "frames 3\nwait 60\nshow\n"),
              "> frames 3\n"
              "> wait 60\n"
              "line 2: wait 60 failed: the run's 1 s of game time are over; the screens show:\n(no canvas shows)\n");
    // The 3 frames and the wait share the one second: 30 frames in total, of which the wait gets
    // about 27 in place of the 1800 it asked for.
    EXPECT_NEAR(console.framesRun(), 30, 1);
    EXPECT_TRUE(console.failed());

    ConsoleRunner waiting(out, false);
    // The clock has moved on by about a second, so the limit is worked out again; the earlier
    // value would already be reached.
    waiting.SetTimeLimit(engine::Time::unscaledTimeAsDouble() + 1);
    const std::string transcript = Run(waiting, "wait-until Never 600\n");
    // The wait's own 600 seconds are far from over, so the answer must name the run's limit and
    // not say that the text did not show in time.
    EXPECT_NE(transcript.find("line 1: wait-until Never 600 failed: the run's "), std::string::npos)
        << transcript;
    EXPECT_NEAR(waiting.framesRun(), 30, 1);
}

}  // namespace
