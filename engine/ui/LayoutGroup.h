#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class UiRect;

/// Space kept inside a layout group's rectangle.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// Where children sit in the space they leave free: upper left 0 ... lower right 8.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

/// The base of the layout groups: places the active children of its rectangle, each at its
/// own or the group's cell size, top-left anchored. Groups are laid out in the UI phase of
/// every frame, or at once through `LayoutPass`.
class LayoutGroup : public Behaviour {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    RectOffset padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    /// The size the children need along an axis (0 x, 1 y), paddings included.
    virtual float PreferredSize(int axis) const = 0;
    /// Moves (and for grids sizes) the children.
    virtual void SetLayout() = 0;

    UiRect* uiRect() const;
    /// Children that take part: active, with a UI rectangle.
    std::vector<UiRect*> rectChildren() const;
    static const std::vector<LayoutGroup*>& All();

protected:
    /// Fraction of the free space before the children along an axis.
    float AlignmentOnAxis(int axis) const;
    /// Offset of a block of `required` size along an axis, after the start padding.
    float StartOffset(int axis, float required) const;
    /// Places a child with its top-left corner at `pos` from the group's top-left.
    static void PlaceChild(UiRect* child, int axis, float pos, float size);
};

}  // namespace engine
