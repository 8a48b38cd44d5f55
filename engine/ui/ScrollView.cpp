/*
 * Converts between scroll positions and content offsets. Setting a position, dragging and moving
 * the bar all end in MoveTo, which places the content, updates the bar and tells the listeners.
 * The position is not stored but read back from the content.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

void ScrollView::SetVerticalScrollbar(Scrollbar* bar) {
    // Without this the old bar would go on moving the view.
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().Remove(this, &ScrollView::OnBarChanged);
    verticalScrollbar_ = bar;
    if (!bar) return;
    bar->SetValueWithoutNotify(verticalPosition());
    bar->onValueChanged().Add(this, &ScrollView::OnBarChanged);
}

float ScrollView::Overflow() const {
    if (!content) return 0;
    const UiRect* view = viewport ? viewport.get() : dynamic_cast<const UiRect*>(transform());
    const float shown = view ? view->rect().height : 0;
    return std::max(0.0f, content->rect().height - shown);
}

float ScrollView::verticalPosition() const {
    const float overflow = Overflow();
    if (overflow <= 0) return 1;
    return std::clamp(1 - content->anchorPosition().y / overflow, 0.0f, 1.0f);
}

void ScrollView::SetVerticalPosition(float v) { MoveTo(v, false); }

void ScrollView::MoveTo(float v, bool fromBar) {
    const float overflow = Overflow();
    if (overflow <= 0) return;
    v = std::clamp(v, 0.0f, 1.0f);
    const float before = verticalPosition();
    Vector2 at = content->anchorPosition();
    at.y = (1 - v) * overflow;
    content->SetAnchorPosition(at);
    // A notifying update would come back through OnBarChanged; a move that began at the bar needs
    // no update.
    if (!fromBar && verticalScrollbar_) verticalScrollbar_->SetValueWithoutNotify(v);
    if (v != before) onValueChanged_.Invoke(v);
}

void ScrollView::OnDragStarted(PointerEvent&) {}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!draggable || !enabled()) return;
    const float overflow = Overflow();
    if (overflow <= 0) return;
    // Dragging up moves the content up, toward the bottom of what it holds.
    const float moved = std::clamp(content->anchorPosition().y + e.delta.y, 0.0f, overflow);
    // With an overflow of 600, a drag of 150 from the top gives 1 - 150 / 600 = 0.75.
    MoveTo(1 - moved / overflow, false);
}

void ScrollView::OnDestroy() {
    // The bar may outlive the view and must not call it afterwards.
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().Remove(this, &ScrollView::OnBarChanged);
}

}  // namespace engine
