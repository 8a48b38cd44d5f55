/*
 * Runs an immediate-mode GUI in which each control call records what it would show and returns its
 * result at once. The calls count only between `BeginPass` and `EndPass`; outside a pass they
 * record nothing and hand back the value they were given, or false for a button. One shared state
 * holds the records together with a press and a typed text that can be queued to stand in for real
 * input.
 */
#include "engine/ui/ImmediateGui.h"

#include <optional>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

struct State {
    bool inPass = false;
    std::vector<GuiLabel> labels;
    std::vector<GuiLabel> controls;
    std::optional<std::string> press;
    std::optional<std::pair<int, std::string>> typing;
    int fields = 0;
};
State g;

// The reference is good only until the next control is recorded, as the vector may then move its
// elements.
GuiLabel& Record(Rect rect, const std::string& text, const GuiStyle& style, GuiKind kind) {
    g.controls.push_back({rect, text, style, kind});
    return g.controls.back();
}

/// The primary pointer went down this frame inside `rect` (GUI pixels, origin top left).
bool PointerDownIn(const Rect& rect) {
    std::optional<Vector2> at;
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 p = Input::mousePosition();
        at = Vector2{p.x, p.y};
    } else if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        at = Input::GetTouch(0).position;
    }
    if (!at) return false;
    // Input counts y from the bottom and the GUI from the top: on a screen 1920 high, input y 1900
    // is GUI y 20.
    const float y = static_cast<float>(Screen::height()) - at->y;
    // The far edges are excluded, so two controls that touch never both take the same point.
    return at->x >= rect.xMin() && at->x < rect.xMax() && y >= rect.yMin() && y < rect.yMax();
}

bool Clicked(const Rect& rect, const std::string& text) {
    // A queued press is used up by the first button or toggle with that text, so a later one with
    // the same text does not see it.
    if (g.press && *g.press == text) {
        g.press.reset();
        return true;
    }
    return PointerDownIn(rect);
}

}  // namespace

void ImmediateGui::Label(Rect rect, const std::string& text, const GuiStyle& style) {
    if (!g.inPass) return;
    g.labels.push_back({rect, text, style});
    Record(rect, text, style, GuiKind::Label);
}

void ImmediateGui::Box(Rect rect, const std::string& text, const GuiStyle& style) {
    if (g.inPass) Record(rect, text, style, GuiKind::Box);
}

bool ImmediateGui::Button(Rect rect, const std::string& text, const GuiStyle& style) {
    if (!g.inPass) return false;
    Record(rect, text, style, GuiKind::Button);
    return Clicked(rect, text);
}

bool ImmediateGui::Toggle(Rect rect, bool value, const std::string& text, const GuiStyle& style) {
    if (!g.inPass) return value;
    // Decided before recording, so the record shows the state after the click.
    const bool now = Clicked(rect, text) ? !value : value;
    Record(rect, text, style, GuiKind::Toggle).on = now;
    return now;
}

std::string ImmediateGui::TextField(Rect rect, const std::string& text, const GuiStyle& style) {
    if (!g.inPass) return text;
    std::string now = text;
    // Fields are known by their order in the pass, counted from 0, so the text typed for index 1
    // goes to the second field drawn.
    if (g.typing && g.typing->first == g.fields) {
        now = g.typing->second;
        g.typing.reset();
    }
    ++g.fields;
    Record(rect, now, style, GuiKind::TextField);
    return now;
}

void ImmediateGui::BeginPass() {
    // The records are cleared here and not in `EndPass`, so they can still be read between passes.
    g.labels.clear();
    g.controls.clear();
    g.fields = 0;
    g.inPass = true;
}

void ImmediateGui::EndPass() {
    g.inPass = false;
    // A hook that found no control this pass must not click a later one.
    g.press.reset();
    g.typing.reset();
}

const std::vector<GuiLabel>& ImmediateGui::FrameLabels() { return g.labels; }

const std::vector<GuiLabel>& ImmediateGui::FrameControls() { return g.controls; }

void ImmediateGui::Press(const std::string& text) { g.press = text; }

void ImmediateGui::Type(int index, const std::string& text) { g.typing = std::make_pair(index, text); }

void ImmediateGui::Reset() { g = State{}; }

}  // namespace engine
