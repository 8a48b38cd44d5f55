#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

/// How an immediate-mode label is drawn.
struct GuiStyle {
    int fontSize = 0;  // 0: the default size
    Color textColor{1, 1, 1, 1};
};

/// One label drawn in a GUI pass.
struct GuiLabel {
    Rect rect;
    std::string text;
    GuiStyle style;
};

/// Drawing from a component's `OnImmediateGui`. Rects are pixels from the screen's upper
/// left corner. Headless, what a pass draws is kept until the next pass begins.
class ImmediateGui {
public:
    static void Label(Rect rect, const std::string& text, const GuiStyle& style = {});

    /// The loop's entry, before the components draw: the last pass's drawing goes.
    static void BeginPass();
    static void Reset();
};

/// What tests read of the GUI pass.
class ImmediateGuiTestHooks {
public:
    /// The labels of the last GUI pass (and those drawn since), in drawing order.
    static const std::vector<GuiLabel>& Labels();
};

}  // namespace engine
