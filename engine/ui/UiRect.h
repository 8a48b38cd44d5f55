#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

/// A transform laid out as a rectangle in its parent's rectangle: anchors (fractions of the
/// parent), a pivot (fraction of itself), a size beyond the anchors and a position of the
/// pivot relative to the anchors. The local position stays the source of truth; the anchored
/// values are read from it, and children keep their anchor values when this one resizes.
class UiRect : public Transform {
public:
    /// The UI rectangle of `obj`, replacing its plain transform when it has none.
    static UiRect* Ensure(SceneObject* obj);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeOffset() const { return sizeOffset_; }
    void SetSizeOffset(Vector2 v);
    Vector2 anchorPosition() const;
    void SetAnchorPosition(Vector2 v);
    /// The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    /// In local space, relative to the pivot: size = (anchorMax - anchorMin) * parent size + sizeOffset.
    Rect rect() const;
    /// Lower-left, upper-left, upper-right, lower-right in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The screen rectangle of an overlay canvas's descendant (world space is pixels there).
    Rect WorldRect() const;

    void SetParent(Transform* newParent, bool worldPositionStays = true) override;

private:
    Vector2 ParentSize() const;
    /// The size this rectangle has inside a parent of `parentSize`.
    Vector2 SizeIn(Vector2 parentSize) const;
    /// Where an anchor position of zero puts the pivot, in the parent's local space.
    Vector2 AnchorReference(Vector2 parentSize) const;
    /// `SetAnchorPosition` with the parent's size known.
    void PlaceAt(Vector2 anchored, Vector2 parentSize);
    /// Changes a layout value, keeping the anchor position and the children's.
    template <class F>
    void Relayout(F&& change);
    // The sizes go down the subtree, so that no rectangle asks its parents for theirs.
    void ParentResized(Vector2 oldParentSize, Vector2 newParentSize);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeOffset_{100, 100};
};

}  // namespace engine
