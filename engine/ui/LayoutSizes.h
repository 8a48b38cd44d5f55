#pragma once

namespace engine {

class UiRect;

/// What a rectangle asks of the layout along an axis (0 x, 1 y): a layout group's need,
/// else a text's preferred size, else the rectangle's own size.
class LayoutSizes {
public:
    static float GetPreferredSize(const UiRect* rect, int axis);
    static float GetPreferredWidth(const UiRect* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const UiRect* rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace engine
