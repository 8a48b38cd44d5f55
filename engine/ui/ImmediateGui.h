#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

/// How an immediate-mode control is drawn.
struct GuiStyle {
    int fontSize = 0;  // 0: the default size
    Color textColor{1, 1, 1, 1};
    std::string font{};  // empty: the default font
    bool bold = false;
    /// The text colours of a toggle that is on, and of one that is on under the pointer.
    Color onNormalTextColor{1, 1, 1, 1};
    Color onHoverTextColor{1, 1, 1, 1};
    bool centered = false;
};

enum class GuiKind { Label, Box, Button, Toggle, TextField };

/// One control drawn in a frame's immediate-mode GUI pass.
struct GuiLabel {
    Rect rect;  // screen pixels, origin top left
    std::string text;
    GuiStyle style;
    GuiKind kind = GuiKind::Label;
    bool on = false;  // a toggle's state as drawn
};

/// The immediate-mode GUI: what components draw from `OnImmediateGui`. Headless, so a
/// control is only recorded; the record of a pass stands until the next pass begins. A
/// button or toggle is clicked in the frame the primary pointer goes down inside it.
/// Main thread, from `OnImmediateGui` only; outside the pass every call is ignored and
/// the controls answer as if untouched.
class ImmediateGui {
public:
    static void Label(Rect rect, const std::string& text, const GuiStyle& style = {});
    static void Box(Rect rect, const std::string& text, const GuiStyle& style = {});
    /// True in the frame of a click inside `rect`.
    static bool Button(Rect rect, const std::string& text, const GuiStyle& style = {});
    /// The toggle's new state: `value`, flipped by a click.
    static bool Toggle(Rect rect, bool value, const std::string& text, const GuiStyle& style = {});
    /// The field's text after this frame's typing.
    static std::string TextField(Rect rect, const std::string& text, const GuiStyle& style = {});

    /// Called by the loop around the pass.
    static void BeginPass();
    static void EndPass();

    /// Test hook: the labels of the last pass, in drawing order.
    static const std::vector<GuiLabel>& FrameLabels();
    /// Test hook: every control of the last pass, in drawing order.
    static const std::vector<GuiLabel>& FrameControls();
    /// Test hook: in the next pass, the first button or toggle drawn with `text` is clicked.
    static void Press(const std::string& text);
    /// Test hook: in the next pass, the `index`-th text field drawn (from 0) takes `text`.
    static void Type(int index, const std::string& text);
    static void Reset();
};

}  // namespace engine
