#include "app/console/ConsoleRunner.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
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

class ConsoleRunnerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(540, 960);
        auto atlas =
            engine::SpriteAtlas::FromJson("Common", R"({"sprites": [{"name": "icon", "rect": [0, 0, 8, 8]}]})");
        engine::AssetTestHooks::Add("Atlas/Common", std::move(atlas));
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    SceneObject* Make(const char* name, const char* json) {
        auto t = engine::Template::FromJson(name, json);
        return engine::Instantiate(t.get());
    }
    int* CountClicks(SceneObject* root, const char* path) {
        auto* counter = &clicks_.emplace_back(0);
        root->transform()->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick().AddListener(
            [counter] { ++*counter; });
        return counter;
    }
    std::string Run(ConsoleRunner& console, const std::string& script) {
        std::istringstream in(script);
        out.str("");
        console.RunLines(in, false);
        return out.str();
    }
    std::ostringstream out;
    std::deque<int> clicks_;
};

TEST_F(ConsoleRunnerTest, AScriptShowsTapsAndStepsAndGoesOnAfterBadLines) {
    SceneObject* root = Make("Canvas_Test", kSingle);
    int* clicks = CountClicks(root, "Btn");
    engine::Time::SetTargetFrameRate(30);
    ConsoleRunner console(out, false);
    const std::string transcript = Run(console,
                                       "show\n"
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
    EXPECT_EQ(transcript,
              "> show\n"
              "canvas Canvas_Test(Clone)\n"
              "  text Title: 你好\n"
              "  image Icon: icon\n"
              "  image Btn: (none)\n"
              "  button Btn\n"
              "  image Off: (none)\n"
              "  button Off (not interactable)\n"
              "> tap Btn\n"
              "tap Btn: clicked Canvas_Test(Clone)/Btn\n"
              "> jump\n"
              "unknown command \"jump\"; the commands are:\n" + std::string(ConsoleCommand::kHelp) + "\n"
              "> help\n"
              "the commands:\n" + ConsoleCommand::kHelp + "\n"
              "> tap Nope\n"
              "tap: no button or toggle shows at \"Nope\" (show lists them)\n"
              "> tap Off\n"
              "tap Off: no button took the tap at (270, 580); it landed on Canvas_Test(Clone)/Off\n"
              "> tap 270 480\n"
              "tap (270, 480): clicked Canvas_Test(Clone)/Btn\n"
              "> tap 5 5\n"
              "tap (5, 5): no button took the tap at (5, 5); nothing of the UI is there\n"
              "> frames 3\n"
              "> wait 0.51\n"
              "> quit\n");
    EXPECT_EQ(*clicks, 2);
    // Four taps of two frames, three frames, and 0.51 s at 30 frames a second.
    EXPECT_EQ(console.framesRun(), 8 + 3 + 16);
}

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
              "  image Home: (none)\n"
              "  toggle Home (off)\n"
              "  image Shop: (none)\n"
              "  toggle Shop (on)\n"
              "  image Locked: (none)\n"
              "  toggle Locked (off, not interactable)\n");
    EXPECT_TRUE(root->transform()->Find("Shop")->gameObject()->GetComponent<engine::Toggle>()->isOn());
}

struct Overlay : engine::Behaviour {
    void OnImmediateGui() override {
        engine::ImmediateGui::Label({0, 0, 200, 30}, "FPS: 30");
        engine::ImmediateGui::Label({0, 60, 800, 30}, "");
    }
};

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

TEST_F(ConsoleRunnerTest, ScreensShowByLayerAndTapsMeetTheMaskAsAPlayersWould) {
    SceneObject* root = Make("Canvas_Root", kLayered);
    int* below = CountClicks(root, "Canvas_RootNormal/Canvas_Main/Btn");
    int* popup = CountClicks(root, "Canvas_RootPopUp/Canvas_Pop/Btn");
    ConsoleRunner console(out, false);
    console.Show();
    EXPECT_EQ(out.str(),
              "canvas Canvas_Root(Clone)\n"
              "  layer Canvas_RootNormal\n"
              "    screen Canvas_Main\n"
              "      image Btn: (none)\n"
              "      button Btn\n"
              "  layer Canvas_RootPopUp\n"
              "    screen Panel_Mask\n"
              "      image Panel_Mask: (none)\n"
              "    screen Canvas_Pop\n"
              "      image Canvas_Pop: icon\n"
              "      text Title: Pop\n"
              "      image Btn: (none)\n"
              "      button Btn\n");
    EXPECT_EQ(Run(console, "tap Btn\ntap Canvas_Main/Btn\ntap Canvas_Pop/Btn\n"),
              "> tap Btn\n"
              "tap: \"Btn\" names 2 buttons or toggles: Canvas_Root(Clone)/Canvas_RootNormal/Canvas_Main/Btn "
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
    EXPECT_EQ(Run(console, "tap Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn\n"),
              "> tap Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn\n"
              "tap Canvas_Root(Clone)/Canvas_RootPopUp/Canvas_Pop/Btn: no button took the tap at (270, 680); "
              "input is off\n");
    EXPECT_EQ(*popup, 1);
}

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

TEST_F(ConsoleRunnerTest, StopsWhenTheGameQuits) {
    ConsoleRunner console(out, false);
    engine::Application::Quit();
    EXPECT_EQ(Run(console, "frames 5\nshow\n"), "> frames 5\nthe game quit\n");
    EXPECT_EQ(console.framesRun(), 0);
}

}  // namespace
