#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// A viewport over a taller content that scrolls vertically. The content hangs from the
/// viewport's top edge (pivot and anchors at the top); its anchor position's y is how far
/// it has been moved up. The vertical position reads 1 at the top and 0 at the bottom;
/// a content that fits reads 1 and does not move. Dragging moves the content while
/// `draggable` is on; the scrollbar and the view follow each other.
class ScrollView : public Behaviour, public IDragStart, public IDrag {
public:
    Ref<UiRect> content;
    /// Null: the view's own rectangle.
    Ref<UiRect> viewport;
    bool draggable = true;

    Ref<Scrollbar> verticalScrollbar() const { return verticalScrollbar_; }
    void SetVerticalScrollbar(Scrollbar* bar);

    float verticalPosition() const;
    /// Clamped to 0..1; listeners hear a change.
    void SetVerticalPosition(float v);
    /// The position after any move of the content.
    Delegate<void(float)>& onValueChanged() { return onValueChanged_; }

    void OnDragStarted(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

protected:
    void OnDestroy() override;

private:
    /// How far the content reaches below the viewport; 0 when it fits.
    float Overflow() const;
    void MoveTo(float v, bool fromBar);
    void OnBarChanged(float v) { MoveTo(v, true); }

    Ref<Scrollbar> verticalScrollbar_;
    Delegate<void(float)> onValueChanged_;
};

}  // namespace engine
