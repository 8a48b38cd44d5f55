#include "engine/ui/ImmediateGui.h"

namespace engine {
namespace {

struct State {
    bool inPass = false;
    std::vector<GuiLabel> labels;
};
State g;

}  // namespace

void ImmediateGui::Label(Rect rect, const std::string& text, const GuiStyle& style) {
    if (g.inPass) g.labels.push_back({rect, text, style});
}

void ImmediateGui::BeginPass() {
    g.labels.clear();
    g.inPass = true;
}

void ImmediateGui::EndPass() { g.inPass = false; }

const std::vector<GuiLabel>& ImmediateGui::FrameLabels() { return g.labels; }

void ImmediateGui::Reset() { g = State{}; }

}  // namespace engine
