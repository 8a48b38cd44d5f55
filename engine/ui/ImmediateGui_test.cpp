/*
 * Steps whole frames of the loop and checks what each GUI pass recorded and answered. The
 * components draw from `OnImmediateGui`, so their fields and the recorded controls change only
 * when `Loop::Step` runs. Input is an injected pointer or the hooks `Press` and `Type`, set before
 * the step that is to see it.
 */
#include "engine/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ImmediateGuiTest : public testing::EngineTest {};

struct Overlay : Behaviour {
    void OnImmediateGui() override {
        // Counts only the passes it draws in, and counts before the text is built, so the first
        // label reads "frame 1".
        if (on) ImmediateGui::Label({10, 20, 100, 100}, "frame " + std::to_string(++frames), {20, {1, 0, 0, 1}});
    }
    bool on = true;
    int frames = 0;
};

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const GuiLabel& l : ImmediateGui::FrameLabels()) out.push_back(l.text);
    return out;
}

TEST_F(ImmediateGuiTest, EachPassKeepsOnlyItsOwnLabels) {
    auto* a = SceneObject::Create("a")->AddComponent<Overlay>();
    SceneObject::Create("b")->AddComponent<Overlay>();
    Loop::Step(0.02);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"frame 1", "frame 1"}));
    const GuiLabel& first = ImmediateGui::FrameLabels()[0];
    EXPECT_EQ(first.rect.x, 10);
    EXPECT_EQ(first.rect.height, 100);
    EXPECT_EQ(first.style.fontSize, 20);
    EXPECT_EQ(first.style.textColor.g, 0);

    a->on = false;
    Loop::Step(0.02);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"frame 2"})) << "last frame's labels are gone";
    a->gameObject()->SetActive(false);
    DestroyNow(SceneObject::Find("b"));
    Loop::Step(0.02);
    EXPECT_TRUE(Texts().empty());
}


/// A panel of one button, one toggle and one field, remembering what they answered.
struct Panel : Behaviour {
    void OnImmediateGui() override {
        // The panel holds the state: the toggle's and the field's answers are stored here and
        // handed back in the next pass.
        clicked = ImmediateGui::Button({0, 0, 100, 50}, "go");
        on = ImmediateGui::Toggle({0, 50, 100, 50}, on, "switch");
        field = ImmediateGui::TextField({0, 100, 100, 50}, field);
    }
    bool clicked = false;
    bool on = false;
    std::string field = "1";
};

TEST_F(ImmediateGuiTest, ControlsAnswerAClickInsideTheirRectOrTheTestHooks) {
    auto* panel = SceneObject::Create("p")->AddComponent<Panel>();
    Loop::Step(0.02);
    EXPECT_FALSE(panel->clicked);
    ASSERT_EQ(ImmediateGui::FrameControls().size(), 3u);
    EXPECT_EQ(ImmediateGui::FrameControls()[1].kind, GuiKind::Toggle);
    EXPECT_TRUE(ImmediateGui::FrameLabels().empty()) << "labels only";

    const float h = static_cast<float>(Screen::height());
    // `clicked` is the answer in the frame of the press, `on` the toggle after the release. The
    // cases share one panel: the second tap turns the toggle on, and the two after it miss it and
    // leave it on.
    struct Case {
        float x, yFromTop;
        bool clicked, on;
    } taps[] = {{50, 25, true, false}, {50, 75, false, true}, {150, 25, false, true}, {50, 125, false, true}};
    for (const Case& c : taps) {
        SCOPED_TRACE(c.yFromTop);
        // The pointer's y runs up from the bottom, the rectangles' down from the top: 25 below the
        // top is h - 25.
        InputInjection::MousePosition({c.x, h - c.yFromTop});
        InputInjection::MouseButton(0, true);
        Loop::Step(0.02);
        EXPECT_EQ(panel->clicked, c.clicked);
        InputInjection::MouseButton(0, false);
        Loop::Step(0.02);
        EXPECT_FALSE(panel->clicked);
        EXPECT_EQ(panel->on, c.on);
    }

    ImmediateGui::Press("go");
    Loop::Step(0.02);
    EXPECT_TRUE(panel->clicked);
    Loop::Step(0.02);
    EXPECT_FALSE(panel->clicked) << "one frame only";
    ImmediateGui::Press("switch");
    ImmediateGui::Type(0, "24");
    Loop::Step(0.02);
    // The taps left the toggle on, so this click turns it off.
    EXPECT_FALSE(panel->on);
    EXPECT_EQ(panel->field, "24");
    EXPECT_EQ(ImmediateGui::FrameControls()[2].text, "24");
    ImmediateGui::Press("nothing drawn");
    Loop::Step(0.02);
    // The panel draws one field, index 0, so 3 is never reached.
    ImmediateGui::Type(3, "x");
    Loop::Step(0.02);
    EXPECT_EQ(panel->field, "24") << "a hook naming no control is dropped with its pass";
}

}  // namespace
}  // namespace engine
