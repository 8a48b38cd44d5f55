#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestHooks.h"

namespace {

// A stand-in for the main menu: a scaled canvas, a backdrop and a title, a column of
// eight buttons with labels in a vertical group and a bottom bar of five in a
// horizontal one, sized by a fitter.
std::string MainMenu() {
    std::string column, bar;
    auto button = [](const std::string& name, int w, int h) {
        return R"({"name": ")" + name + R"(", "rect": {"sizeOffset": [)" + std::to_string(w) + ", " + std::to_string(h) +
               R"(]},
          "components": [{"type": "Image"}, {"type": "Button"}],
          "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
                        "components": [{"type": "Text", "text": ")" +
               name + R"(", "raycastTarget": false}]}]})";
    };
    for (int i = 0; i < 8; ++i) column += (i ? ", " : "") + button("Btn_Mode" + std::to_string(i), 600, 120);
    for (int i = 0; i < 5; ++i) bar += (i ? ", " : "") + button("Toggle_Tab" + std::to_string(i), 200, 160);
    return R"({"name": "Canvas_MainMenu",
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
                     {"type": "UIHitTester"}],
      "children": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
         "components": [{"type": "Image"}]},
        {"name": "Title", "rect": {"anchorPosition": [0, 800], "sizeOffset": [900, 120]},
         "components": [{"type": "Text", "text": "House Defence", "raycastTarget": false}]},
        {"name": "Column", "rect": {"anchorPosition": [0, 100], "sizeOffset": [600, 0]},
         "components": [{"type": "VerticalLayoutGroup", "spacing": 20}, {"type": "SizeFitter", "verticalFit": 2}],
         "children": [)" +
           column + R"(]},
        {"name": "Bottom", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeOffset": [0, 200]},
         "components": [{"type": "HorizontalLayoutGroup", "spacing": 10}],
         "children": [)" +
           bar + R"(]}]})";
}

struct Menu {
    Menu() {
        engine::Console::SetEcho(false);
        engine::Reset();
        engine::Screen::SetResolution(1080, 1920);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        menu = engine::Template::FromJson("Canvas_MainMenu", MainMenu());
        engine::Instantiate(menu.get());
        engine::Loop::StepFrames(3, 1.0 / 30);
    }
    ~Menu() { engine::Reset(); }
    std::unique_ptr<engine::Template> menu;
};

// Nothing moves, nothing is pressed: the frame the menu spends most of its time in.
void BM_IdleMenuFrame(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) engine::Loop::Step(1.0 / 30);
}
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);

// A tap on a button of the column: two frames, down and up.
void BM_TapMenuFrames(benchmark::State& state) {
    Menu menu;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::UITestHooks::Tap("Canvas_MainMenu(Clone)/Column/Btn_Mode3"));
}
BENCHMARK(BM_TapMenuFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
