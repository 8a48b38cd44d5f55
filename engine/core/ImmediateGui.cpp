/*
 * Gathers labels in one shared list, in call order, until a new pass or a reset empties it.
 */
#include "engine/core/ImmediateGui.h"

namespace engine {

namespace {
std::vector<GuiLabel>& Drawn() {
    static std::vector<GuiLabel> labels;
    return labels;
}
}  // namespace

void ImmediateGui::Label(Rect rect, const std::string& text, const GuiStyle& style) {
    Drawn().push_back(GuiLabel{rect, text, style});
}

void ImmediateGui::BeginPass() { Drawn().clear(); }

void ImmediateGui::Reset() { Drawn().clear(); }

// Refers to the live list: a later Label or BeginPass changes what the caller sees.
const std::vector<GuiLabel>& ImmediateGuiTestHooks::Labels() { return Drawn(); }

}  // namespace engine
