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

/// One label drawn in a frame's immediate-mode GUI pass.
struct GuiLabel {
    Rect rect;  // screen pixels, origin top left
    std::string text;
    GuiStyle style;
};

/// The immediate-mode GUI: what components draw from `OnImmediateGui`. Headless, so a
/// label is only recorded; the record of a pass stands until the next pass begins.
class ImmediateGui {
public:
    /// Draws `text` in a pixel rectangle (origin top left) this frame. Main thread,
    /// from `OnImmediateGui` only; outside the pass it is ignored.
    static void Label(Rect rect, const std::string& text, const GuiStyle& style = {});

    /// Called by the loop around the pass.
    static void BeginPass();
    static void EndPass();

    /// Test hook: the labels of the last pass, in drawing order.
    static const std::vector<GuiLabel>& FrameLabels();
    static void Reset();
};

}  // namespace engine
