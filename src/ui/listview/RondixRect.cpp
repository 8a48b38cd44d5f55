/*
 * Keeps a contiguous run of rows, itemTypeStart up to but not including itemTypeEnd, as children
 * of the content, and adds or drops lines at both ends while it scrolls. Dragging, the wheel, the
 * scrollbars and inertia all move the content's anchor and then call UpdateBounds(true), which
 * measures, recycles through UpdateItems, rebuilds the layout and measures again. Dropped rows
 * stay in the content as a temporary pool until they are reused or ClearTempPool hands them back.
 * Refilling needs a template source and a content, and totalCount must be set first; a negative
 * totalCount means an endless list.
 */
#include "ui/listview/RondixRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "engine/platform/Application.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiRect.h"
#include "framework/Log.h"
#include "ui/listview/RondixSendIndexSource.h"

using engine::Bounds;
using engine::UiRect;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns an overshoot into a damped one that grows ever more slowly and stays below viewSize. An
// overshoot of 100 in a view of 300 gives (1 - 1 / 1.183) * 300, about 46.5; zero gives zero.
float RubberDelta(float overStretching, float viewSize) {
    const float sign = overStretching > 0 ? 1.0f : (overStretching < 0 ? -1.0f : 0.0f);
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

bool Differs(const Bounds& a, const Bounds& b) {
    return a.center.x != b.center.x || a.center.y != b.center.y || a.extents.x != b.extents.x ||
           a.extents.y != b.extents.y;
}

// Rounds up, so a partly filled line counts as a line: 7 rows at 3 per line are 3 lines.
int CeilDiv(int a, int b) { return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b))); }

}  // namespace

// The shared index source is the default, so dataSource can be called before an array is ever
// given.
RondixRect::RondixRect() : dataSource(&RondixSendIndexSource::Instance()) {}

RondixRect::~RondixRect() = default;

UiRect* RondixRect::viewRect() const {
    if (UiRect* v = m_Viewport.get()) return v;
    return dynamic_cast<UiRect*>(gameObject()->transform());
}

// Only a grid that was found is remembered; without one the content is asked again at each call.
engine::GridLayoutGroup* RondixRect::Grid() {
    if (!m_GridLayout && m_Content) m_GridLayout = m_Content->gameObject()->GetComponent<engine::GridLayoutGroup>();
    return m_GridLayout.get();
}

// The check runs once and only logs: a list with the wrong constraint carries on working with it.
void RondixRect::Awake() {
    if (checkedGrid_) return;
    checkedGrid_ = true;
    if (auto* g = Grid(); g && static_cast<int>(g->constraint) != RequiredConstraint())
        Log::Error(std::string(direction == RondixRectDirection::Vertical ? "[RondixVerticalRect]" : "[RondixHorizontalRect]") +
                       " unsupported GridLayoutGroup constraint",
                   LogColor::red);
}

// Read once and then kept, so a spacing or padding changed on the layout group afterwards is not
// picked up. The four paddings stay as they were if the content has neither a line layout nor a
// grid.
void RondixRect::ReadSpacing() {
    if (spacingRead_) return;
    spacingRead_ = true;
    if (!m_Content) return;
    engine::SceneObject* c = m_Content->gameObject();
    const engine::RectOffset* pad = nullptr;
    if (auto* line = c->GetComponent<engine::LinearLayoutGroup>()) {
        m_ContentSpacing = line->spacing;
        pad = &line->padding;
    } else if (auto* g = Grid()) {
        // GetDimension carries the direction's sign; a sideways list turns a spacing of 5 into -5,
        // hence the absolute value.
        m_ContentSpacing = std::abs(GetDimension(g->spacing));
        pad = &g->padding;
    }
    if (!pad) return;
    m_ContentLeftPadding = static_cast<float>(pad->left);
    m_ContentRightPadding = static_cast<float>(pad->right);
    m_ContentTopPadding = static_cast<float>(pad->top);
    m_ContentBottomPadding = static_cast<float>(pad->bottom);
}

float RondixRect::contentSpacing() {
    ReadSpacing();
    return m_ContentSpacing;
}

// At least 1 in every case, because line counts divide by it and row indices are taken modulo it.
// A flexible grid is treated as one row per line.
int RondixRect::contentConstraintCount() {
    if (constraintRead_) return m_ContentConstraintCount;
    constraintRead_ = true;
    m_ContentConstraintCount = 1;
    if (auto* g = Grid()) {
        if (g->constraint == engine::GridLayoutGroup::Constraint::Flexible)
            Log::Warning("[RondixRect] Flexible not supported yet", LogColor::yellow);
        else
            m_ContentConstraintCount = std::max(1, g->constraintCount);
    }
    return m_ContentConstraintCount;
}

// With 3 rows per line and rows 3 to 7 bound (itemTypeEnd is 8), StartLine is 1 and CurrentLines
// is 5 / 3 rounded up, 2.
int RondixRect::StartLine() { return CeilDiv(itemTypeStart, contentConstraintCount()); }
int RondixRect::CurrentLines() { return CeilDiv(itemTypeEnd - itemTypeStart, contentConstraintCount()); }
int RondixRect::TotalLines() { return CeilDiv(totalCount, contentConstraintCount()); }

// The content's children are in three groups, in sibling order: deletedItemTypeStart pooled rows,
// the bound rows, then deletedItemTypeEnd pooled rows. Subtracting both pool counts leaves the
// bound ones.
int RondixRect::LiveChildren() const {
    return m_Content ? m_Content->childCount() - deletedItemTypeStart - deletedItemTypeEnd : 0;
}

Transform* RondixRect::ContentChild(int i) const { return m_Content->GetChild(i); }

// The comparison is on the squared speed, so anything slower than 0.00001 units per second counts
// as standing still.
bool RondixRect::MotionActive() const {
    return m_Dragging || m_Velocity.x * m_Velocity.x + m_Velocity.y * m_Velocity.y >= 1e-10f;
}

// Rows and the temporary pool.

UiRect* RondixRect::GetFromTempPool(int row) {
    // Reuses a pooled row before asking the template source for a new one. Rows are taken from the
    // outer ends of the content, child 0 or the last child, so the bound rows between the two
    // pools keep their order.
    Transform* next = nullptr;
    if (deletedItemTypeStart > 0) {
        --deletedItemTypeStart;
        next = ContentChild(0);
    } else if (deletedItemTypeEnd > 0) {
        --deletedItemTypeEnd;
        next = ContentChild(m_Content->childCount() - 1);
    }
    if (next) {
        // The pool count is already reduced here, so the index falls just behind the rows still
        // pooled at the start. With 2 of them left and itemTypeStart at 10, row 12 becomes child
        // 4.
        next->SetSiblingIndex(deletedItemTypeStart + row - itemTypeStart);
        templateSource->BindElementScript(next, this, row);
    } else {
        next = templateSource->GetObject(this, row);
        // Callers take a null as the sign that no more rows can be made and end their line there.
        if (!next) return nullptr;
        next->SetParent(m_Content.get(), false);
        next->gameObject()->SetActive(true);
    }
    dataSource->ProvideData(this, row);
    return dynamic_cast<UiRect*>(next);
}

// Only the counts change. The outermost bound rows thereby become pooled where they stand, without
// being moved or deactivated.
void RondixRect::ReturnToTempPool(bool fromStart, int count) {
    (fromStart ? deletedItemTypeStart : deletedItemTypeEnd) += count;
}

// Each pass takes the first or the last child again, which relies on ReturnObject removing the
// child from the content.
void RondixRect::ClearTempPool() {
    while (deletedItemTypeStart > 0) {
        --deletedItemTypeStart;
        templateSource->ReturnObject(this, ContentChild(0));
    }
    while (deletedItemTypeEnd > 0) {
        --deletedItemTypeEnd;
        templateSource->ReturnObject(this, ContentChild(m_Content->childCount() - 1));
    }
}

// Adds the line before the first bound row and returns its size, or -1 when there is no full line
// before it. An endless list has no such limit and goes on into negative rows.
float RondixRect::NewItemAtStart() {
    const int perLine = contentConstraintCount();
    if (totalCount >= 0 && itemTypeStart - perLine < 0) return -1;
    float size = 0;
    for (int i = 0; i < perLine; ++i) {
        --itemTypeStart;
        UiRect* item = GetFromTempPool(itemTypeStart);
        if (!item) {
            // The row was counted before it was made, so the count is taken back.
            ++itemTypeStart;
            return size > 0 ? size : -1;
        }
        item->SetSiblingIndex(deletedItemTypeStart);
        size = std::max(GetSize(item), size);
    }
    // Rows are dropped only once they are further than threshold outside the view. At one and a
    // half times the largest line seen, 60 for lines of 40, a line just added is not dropped again
    // by the next small movement.
    threshold = std::max(threshold, size * 1.5f);
    // The content has grown at its front, which pushes the rows already shown along by the new
    // line. Moving the content back by the same size keeps them in place.
    if (!reverseDirection) MoveContent(GetVector(size));
    return size;
}

float RondixRect::NewItemAtEnd() {
    if (totalCount >= 0 && itemTypeEnd >= totalCount) return -1;
    const int perLine = contentConstraintCount();
    float size = 0;
    // Completes a partial last line before starting another: with 3 per line, 4 bound rows give 2
    // more, while 6 give a full 3.
    const int count = perLine - LiveChildren() % perLine;
    for (int i = 0; i < count; ++i) {
        UiRect* item = GetFromTempPool(itemTypeEnd);
        if (!item) return size > 0 ? size : -1;
        // The new row is already among the children, so this is the last place before the rows
        // pooled at the end.
        item->SetSiblingIndex(m_Content->childCount() - deletedItemTypeEnd - 1);
        size = std::max(GetSize(item), size);
        ++itemTypeEnd;
        if (totalCount >= 0 && itemTypeEnd >= totalCount) break;
    }
    threshold = std::max(threshold, size * 1.5f);
    // In a reversed list it is growth at the end that shifts the shown rows, so the correction
    // belongs here and not in NewItemAtStart.
    if (reverseDirection) MoveContent(GetVector(size) * -1.0f);
    return size;
}

float RondixRect::DeleteItemAtStart() {
    const int perLine = contentConstraintCount();
    // Near the end the rows at the start still hold the content in place.
    if (MotionActive() && totalCount >= 0 && itemTypeEnd >= totalCount - perLine) return 0;
    int live = LiveChildren();
    if (live == 0) return 0;
    float size = 0;
    for (int i = 0; i < perLine; ++i) {
        // ReturnToTempPool raises deletedItemTypeStart, so the same expression names the next
        // bound row in each round.
        size = std::max(GetSize(dynamic_cast<UiRect*>(ContentChild(deletedItemTypeStart))), size);
        ReturnToTempPool(true, 1);
        --live;
        ++itemTypeStart;
        if (live == 0) break;
    }
    if (!reverseDirection) MoveContent(GetVector(size) * -1.0f);
    return size;
}

// Mirror of DeleteItemAtStart: while the list is moving and its first line is bound, the rows at
// the end are kept. Zero means that nothing was removed and ends the caller's loop.
float RondixRect::DeleteItemAtEnd() {
    const int perLine = contentConstraintCount();
    if (MotionActive() && totalCount >= 0 && itemTypeStart < perLine) return 0;
    int live = LiveChildren();
    if (live == 0) return 0;
    float size = 0;
    for (int i = 0; i < perLine; ++i) {
        Transform* last = ContentChild(m_Content->childCount() - deletedItemTypeEnd - 1);
        size = std::max(GetSize(dynamic_cast<UiRect*>(last)), size);
        ReturnToTempPool(false, 1);
        --live;
        --itemTypeEnd;
        // Stops at a line boundary, so a short last line goes alone: with 3 per line and
        // itemTypeEnd at 8, rows 7 and 6 go and itemTypeEnd is 6.
        if (itemTypeEnd % perLine == 0 || live == 0) break;
    }
    if (reverseDirection) MoveContent(GetVector(size));
    return size;
}

// Shifts the content together with the positions that velocity and dragging are measured from.
// Otherwise LateUpdate would take the correction for a fast movement and a running drag would jump
// by a line.
void RondixRect::MoveContent(Vector2 delta) {
    m_Content->SetAnchorPosition(m_Content->anchorPosition() + delta);
    m_PrevPosition = m_PrevPosition + delta;
    m_ContentStartPosition = m_ContentStartPosition + delta;
}

// Edges along the list's axis, measured from the first row toward the last.
namespace {

struct AxisEdges {
    float start, end;
};

// The y axis points up while rows run down, so both vertical values are negated: a box from y -100
// to y 0 has start 0 and end 100.
AxisEdges Edges(const Bounds& b, bool vertical) {
    if (vertical) return {-b.max().y, -b.min().y};
    return {b.min().x, b.max().x};
}

}  // namespace

// Handles a content that has left the view entirely, as after a large scrollbar move. It estimates
// from the mean line size how many lines lie in between and skips them, so that they are not built
// one after another. Returns false, with nothing changed, while any part still overlaps the view
// or no row is bound.
bool RondixRect::JumpOver(const Bounds& view, const Bounds& content) {
    const bool vertical = direction == RondixRectDirection::Vertical;
    const AxisEdges v = Edges(view, vertical), c = Edges(content, vertical);
    const bool forward = v.start > c.end;
    if (itemTypeEnd <= itemTypeStart || !(forward || v.end < c.start)) return false;
    const int perLine = contentConstraintCount();
    const int lines = std::max(1, CurrentLines());
    const float spacing = contentSpacing();
    // The spacing lies only between lines: three lines spanning 130 with a spacing of 5 give (130
    // - 10) / 3 = 40.
    const float mean = (c.end - c.start - spacing * (lines - 1)) / lines;
    const int shown = itemTypeEnd - itemTypeStart;
    // The line count and mean size are taken before this, since every row is pooled from here on.
    ReturnToTempPool(false, LiveChildren());
    const float gap = forward ? v.start - c.end : c.start - v.end;
    int skip = std::max(0, static_cast<int>(std::floor(gap / (mean + spacing))));
    int first = 0;
    float move = 0;
    if (forward) {
        // Leaves as many rows after the jump as were shown. Ten rows of 40 spanning 0 to 400, with
        // the view at 1000, would skip 600 / 40 = 15 lines and begin at row 25; with 30 rows in
        // all the skip is cut to 10 and it begins at row 20.
        if (totalCount >= 0) skip = std::min(skip, std::max(0, std::max(0, totalCount - shown) - itemTypeEnd) / perLine);
        first = itemTypeEnd + skip * perLine;
        move = (lines + skip) * (mean + spacing);
    } else {
        skip = std::min(skip, itemTypeStart / perLine);
        first = itemTypeStart - skip * perLine;
        move = -skip * (mean + spacing);
    }
    itemTypeStart = itemTypeEnd = first;
    MoveContent(GetVector(-move));
    // The content is empty now: a box of no size at its new leading edge.
    const Bounds moved = GetBounds();
    const Vector3 edge = vertical ? Vector3(moved.center.x, moved.max().y, 0) : Vector3(moved.min().x, moved.center.y, 0);
    m_ContentBounds = Bounds(edge, Vector3());
    return true;
}

bool RondixRect::UpdateItems(const Bounds& view, const Bounds& contentIn) {
    ReadSpacing();
    const bool vertical = direction == RondixRectDirection::Vertical;
    bool changed = JumpOver(view, contentIn);
    Bounds content = changed ? m_ContentBounds : contentIn;
    const float startPad = vertical ? m_ContentTopPadding : m_ContentLeftPadding;
    const float endPad = vertical ? m_ContentBottomPadding : m_ContentRightPadding;
    // Every removal or addition shifts the content's edge by the returned size; the loops
    // measure against the edges as they were, plus what was done.
    auto run = [&](auto&& step, auto&& more) {
        float total = 0;
        // The starting size of 1 only lets the first round in; a step that returns zero or less
        // ends the loop.
        for (float size = 1; size > 0 && more(total);) {
            size = step();
            if (size > 0) total += size;
        }
        if (total > 0) changed = true;
    };
    const AxisEdges v = Edges(view, vertical), c = Edges(content, vertical);
    // Removals come before additions so that the new rows can reuse the dropped ones. With the
    // view ending at 300, a threshold of 60, no padding and lines of 40, a content ending at 480
    // loses three lines and ends at 360.
    run([&] { return DeleteItemAtEnd(); }, [&](float t) { return c.end - t > v.end + threshold + endPad; });
    run([&] { return DeleteItemAtStart(); }, [&](float t) { return v.start > c.start + t + threshold + startPad; });
    run([&] { return NewItemAtEnd(); }, [&](float t) { return v.end > c.end + t - endPad; });
    run([&] { return NewItemAtStart(); }, [&](float t) { return v.start < c.start - t + startPad; });
    // What the additions did not reuse goes back to the template source, so the pool is empty
    // again afterwards.
    if (changed) ClearTempPool();
    return changed;
}

// Bounds and motion.

Bounds RondixRect::BoundsInView(const UiRect* rect) const {
    Bounds b;
    // The first corner starts the box, so that it spans the corners and nothing else.
    bool first = true;
    UiRect* view = viewRect();
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        if (first) b = Bounds(p, Vector3());
        else b.Encapsulate(p);
        first = false;
    }
    return b;
}

Bounds RondixRect::GetBounds() const {
    if (!m_Content) return Bounds();
    Bounds b = BoundsInView(m_Content.get());
    // A content that no fitter sizes stays as small as it was laid out; its bound rows
    // are what it really spans.
    for (int i = deletedItemTypeStart; i < m_Content->childCount() - deletedItemTypeEnd; ++i)
        if (auto* row = dynamic_cast<const UiRect*>(ContentChild(i)); row && row->gameObject()->IsActiveSelf()) {
            const Bounds r = BoundsInView(row);
            b.Encapsulate(r.min());
            b.Encapsulate(r.max());
        }
    return b;
}

// Gives an empty box for a row that is not bound, so callers check the range first when they need
// a real one. With 2 rows pooled at the start and itemTypeStart at 10, row 13 is child 5.
Bounds RondixRect::GetBounds4Item(int index) const {
    if (!m_Content || index < itemTypeStart || index >= itemTypeEnd) return Bounds();
    const int at = deletedItemTypeStart + index - itemTypeStart;
    if (at < 0 || at >= m_Content->childCount()) return Bounds();
    return BoundsInView(dynamic_cast<UiRect*>(ContentChild(at)));
}

void RondixRect::UpdateBounds(bool updateItems) {
    const engine::Rect r = viewRect()->rect();
    m_ViewBounds = Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0));
    m_ContentBounds = GetBounds();
    if (!m_Content) return;
    if (updateItems && engine::Application::isPlaying() && templateSource && UpdateItems(m_ViewBounds, m_ContentBounds)) {
        // The rows have changed but their layout has not, so measuring without this rebuild would
        // give the old extent.
        EnsureLayoutHasRebuilt();
        m_ContentBounds = GetBounds();
    }
    // A content smaller than the view counts as the view's size, placed by its pivot.
    Vector3 size = m_ContentBounds.size(), center = m_ContentBounds.center;
    const Vector3 excess = m_ViewBounds.size() - size;
    const Vector2 pivot = m_Content->pivot();
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_ViewBounds.size().x;
    }
    // A content of height 100 with its top at 0 and pivot y 1, in a view of 300, has an excess of
    // 200: the centre goes from -50 to -150 and the box spans -300 to 0, its top unmoved.
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_ViewBounds.size().y;
    }
    m_ContentBounds = Bounds(center, size);
}

// Returns the correction that closes the gap which would open between content and view after
// moving by delta, or zero if there is none.
Vector2 RondixRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    if (m_MovementType == MovementType::Clamped) {
        // The ends hold only while the first or last row is shown.
        if (totalCount < 0) return offset;
        // A negative dimension moves toward the first row. While earlier rows are still unbound
        // the edge of the content is not the edge of the list, so it must not stop the movement.
        if (GetDimension(delta) < 0 && itemTypeStart > 0) return offset;
        if (GetDimension(delta) > 0 && itemTypeEnd < totalCount) return offset;
    }
    Vector3 lo = m_ContentBounds.min(), hi = m_ContentBounds.max();
    const Vector3 vlo = m_ViewBounds.min(), vhi = m_ViewBounds.max();
    if (m_Horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        // A content from 0 to 500 in a view from 0 to 300, moved by 20, starts at 20 and gets an
        // offset of -20. UpdateBounds has made the content at least as large as the view, so a gap
        // can open on one side only.
        if (lo.x > vlo.x) offset.x = vlo.x - lo.x;
        else if (hi.x < vhi.x) offset.x = vhi.x - hi.x;
    }
    if (m_Vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        if (hi.y < vhi.y) offset.y = vhi.y - hi.y;
        else if (lo.y > vlo.y) offset.y = vlo.y - lo.y;
    }
    return offset;
}

void RondixRect::SetContentAnchorPosition(Vector2 position) {
    const Vector2 now = m_Content->anchorPosition();
    if (!m_Horizontal) position.x = now.x;
    if (!m_Vertical) position.y = now.y;
    const Vector2 d = position - now;
    // The length is squared here, so moves shorter than about 0.03 units are dropped and cause no
    // recycling.
    if (d.x * d.x + d.y * d.y > 0.001f) {
        m_Content->SetAnchorPosition(position);
        UpdateBounds(true);
    }
}

void RondixRect::StopMovement() { m_Velocity = Vector2(); }

void RondixRect::EnsureLayoutHasRebuilt() {
    if (m_Content) engine::LayoutPass::ForceRebuildLayoutImmediate(m_Content.get());
}

void RondixRect::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchorPosition() : Vector2();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// Runs the motion that is left when nobody drags, then reports changes. The layout is rebuilt
// first because all the bounds below are measured from it.
void RondixRect::LateUpdate() {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    const float dt = engine::Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2());
    if (totalCount != 0 && MotionActive() && !m_Dragging && dt > 0) {
        Vector2 position = m_Content->anchorPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(m_Velocity, axis);
            if (m_MovementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float from = At(position, axis);
                // An overstretched elastic list is eased back to its edge; friction applies only
                // on an axis with no offset.
                At(position, axis) = engine::FloatMath::SmoothDamp(from, from + At(offset, axis), v, m_Elasticity, dt);
            } else if (m_Inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second, in however
                // many frames.
                v *= std::pow(m_DecelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // The first offset was for the present position; this one is for the position about to
            // be set, so inertia cannot carry the content past an end.
            offset = CalculateOffset(position - m_Content->anchorPosition());
            position = position + offset;
        }
        SetContentAnchorPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        const Vector2 fresh = (m_Content->anchorPosition() - m_PrevPosition) * (1 / dt);
        // Smooths the drag speed that inertia continues with after release. A frame of 0.02 s
        // moves the velocity a fifth of the way to the fresh speed; from 0.1 s on the fresh speed
        // is taken whole.
        const float t = std::min(1.0f, dt * 10);
        m_Velocity = m_Velocity + (fresh - m_Velocity) * t;
    }
    const Vector2 pos = m_Content->anchorPosition();
    // Listeners hear of a change only when a box or the position differs from the last report, and
    // the snapshot is renewed only then.
    if (Differs(m_ViewBounds, m_PrevViewBounds) || Differs(m_ContentBounds, m_PrevContentBounds) ||
        pos.x != m_PrevPosition.x || pos.y != m_PrevPosition.y) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(scrollPosition());
        UpdatePrevData();
    }
}

// Pointer input.

void RondixRect::OnDragPrepare(engine::PointerEvent& e) {
    if (e.button != engine::InputButton::Left) return;
    // Stops any leftover inertia before the drag begins.
    m_Velocity = Vector2();
}

// Records where the pointer and the content were. OnDrag works from this pair instead of adding up
// small steps, so rounding does not build up during a long drag.
void RondixRect::OnDragStarted(engine::PointerEvent& e) {
    if (!m_IsDragable || e.button != engine::InputButton::Left || !IsRunning() || !m_Content) return;
    UpdateBounds();
    const Vector3 local = viewRect()->InverseTransformPoint(Vector3(e.position.x, e.position.y, 0));
    m_PointerStartLocalCursor = Vector2(local.x, local.y);
    m_ContentStartPosition = m_Content->anchorPosition();
    m_Dragging = true;
}

void RondixRect::OnDrag(engine::PointerEvent& e) {
    if (!m_IsDragable || !m_Dragging || e.button != engine::InputButton::Left || !IsRunning() || !m_Content)
        return;
    const Vector3 local = viewRect()->InverseTransformPoint(Vector3(e.position.x, e.position.y, 0));
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (Vector2(local.x, local.y) - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_Content->anchorPosition());
    position = position + offset;
    if (m_MovementType == MovementType::Elastic) {
        // Adding the offset has put the content exactly at its edge; this lets it go past by the
        // damped amount. The offset has the opposite sign to the overshoot, hence the subtraction.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.size().x) * rubberScale;
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.size().y) * rubberScale;
    }
    SetContentAnchorPosition(position);
}

// The velocity is kept, and LateUpdate carries on with it.
void RondixRect::OnDragEnded(engine::PointerEvent& e) {
    if (e.button != engine::InputButton::Left) return;
    m_Dragging = false;
}

void RondixRect::OnScroll(engine::PointerEvent& e) {
    if (!IsRunning() || !m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (m_Vertical && !m_Horizontal) {
        // A list with one axis follows whichever wheel axis moved more: a scroll of (3, 1) becomes
        // (3, -1) after the flip and then moves the list by 3 along y.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_Content->anchorPosition() + delta * m_ScrollSensitivity;
    if (m_MovementType == MovementType::Clamped) position = position + CalculateOffset(position - m_Content->anchorPosition());
    SetContentAnchorPosition(position);
    UpdateBounds();
}

// Scroll position and scrollbars.

float RondixRect::ScrollPosition(int axis) {
    // Gives 0 at the first row and 1 at the far end. Along the list's axis the content holds only
    // some of the rows, so the full length is estimated from the mean line size.
    UpdateBounds();
    const float viewSize = At(m_ViewBounds.size(), axis);
    if (axis != Axis()) {
        const float contentSize = At(m_ContentBounds.size(), axis);
        const float vmin = At(m_ViewBounds.min(), axis), cmin = At(m_ContentBounds.min(), axis);
        if (contentSize <= viewSize) return vmin > cmin ? 1.0f : 0.0f;
        return (vmin - cmin) / (contentSize - viewSize);
    }
    // Without a known length or a bound row there is no fraction to compute, so the middle is
    // reported.
    if (totalCount <= 0 || itemTypeEnd <= itemTypeStart) return 0.5f;
    const float spacing = contentSpacing();
    const int lines = std::max(1, CurrentLines());
    const float s = (At(m_ContentBounds.size(), axis) - spacing * (lines - 1)) / lines;
    const float total = s * TotalLines() + spacing * (TotalLines() - 1);
    if (axis == 1) {
        // Example: lines of 40 without spacing, 100 rows, row 30 first and 20 above the top of a
        // view of 200. The list starts 20 + 1200 = 1220 above it, and 1220 / (4000 - 200) is about
        // 0.32.
        const float listStart = m_ContentBounds.max().y + (s + spacing) * StartLine();
        if (total <= viewSize) return listStart > m_ViewBounds.max().y ? 1.0f : 0.0f;
        return (listStart - m_ViewBounds.max().y) / (total - viewSize);
    }
    const float listStart = m_ContentBounds.min().x - (s + spacing) * StartLine();
    if (total <= viewSize) return listStart < m_ViewBounds.min().x ? 1.0f : 0.0f;
    return (m_ViewBounds.min().x - listStart) / (total - viewSize);
}

float RondixRect::horizontalPosition() { return ScrollPosition(0); }
float RondixRect::verticalPosition() { return ScrollPosition(1); }

// The reverse of ScrollPosition, using the same estimate of the list's length. An empty or endless
// list ignores a value along its own axis.
void RondixRect::SetScrollPosition(float value, int axis) {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float viewSize = At(m_ViewBounds.size(), axis);
    float delta = 0;
    if (axis != Axis()) {
        const float hidden = At(m_ContentBounds.size(), axis) - viewSize;
        delta = At(m_ViewBounds.min(), axis) - value * hidden - At(m_ContentBounds.min(), axis);
    } else {
        if (totalCount <= 0 || itemTypeEnd <= itemTypeStart) return;
        const float spacing = contentSpacing();
        const int lines = std::max(1, CurrentLines());
        const float s = (At(m_ContentBounds.size(), axis) - spacing * (lines - 1)) / lines;
        const float total = s * TotalLines() + spacing * (TotalLines() - 1);
        const float range = std::max(0.0f, total - viewSize);
        if (axis == 1) {
            const float listStart = m_ViewBounds.max().y + value * range;
            // With the numbers used in ScrollPosition, a value of 0.5 wants the list's start 1900
            // above the view; 1200 and 20 of that are already there, so the content moves by 680.
            delta = listStart - (s + spacing) * StartLine() - m_ContentBounds.max().y;
        } else {
            const float listStart = m_ViewBounds.min().x - value * range;
            delta = listStart + (s + spacing) * StartLine() - m_ContentBounds.min().x;
        }
    }
    if (std::abs(delta) <= 0.01f) return;
    Vector2 position = m_Content->anchorPosition();
    At(position, axis) += delta;
    m_Content->SetAnchorPosition(position);
    // Ends inertia on this axis, which would otherwise drag the content away from the position
    // just chosen.
    At(m_Velocity, axis) = 0;
    UpdateBounds(true);
}

void RondixRect::UpdateScrollbars(Vector2 offset) {
    const Vector3 content = m_ContentBounds.size(), view = m_ViewBounds.size();
    if (engine::Scrollbar* h = m_HorizontalScrollbar.get()) {
        h->SetSize(content.x > 0 ? (view.x - std::abs(offset.x)) / content.x : 1);
        // Set without notifying, because a notification would come back through OnScrollbar and
        // move the content again.
        h->SetValueWithoutNotify(horizontalPosition());
    }
    if (engine::Scrollbar* v = m_VerticalScrollbar.get()) {
        v->SetSize(content.y > 0 ? (view.y - std::abs(offset.y)) / content.y : 1);
        v->SetValueWithoutNotify(verticalPosition());
    }
}

void RondixRect::UpdateScrollbarVisibility() {
    auto apply = [](engine::Scrollbar* bar, engine::ScrollbarVisibility mode, bool needed) {
        if (!bar) return;
        const bool show = mode == engine::ScrollbarVisibility::Permanent || needed;
        // SetActive is called only when the state really changes, as this runs every frame.
        if (bar->gameObject()->IsActiveSelf() != show) bar->gameObject()->SetActive(show);
    };
    apply(m_HorizontalScrollbar.get(), m_HorizontalScrollbarVisibility,
          m_ContentBounds.size().x > m_ViewBounds.size().x + 0.01f);
    apply(m_VerticalScrollbar.get(), m_VerticalScrollbarVisibility,
          m_ContentBounds.size().y > m_ViewBounds.size().y + 0.01f);
}

void RondixRect::OnScrollbar(int axis, float value) { SetScrollPosition(value, axis); }

void RondixRect::OnEnable() {
    if (engine::Scrollbar* h = m_HorizontalScrollbar.get())
        hScrollbarKey_ = h->onValueChanged().Add([this](float v) { OnScrollbar(0, v); });
    if (engine::Scrollbar* v = m_VerticalScrollbar.get())
        vScrollbarKey_ = v->onValueChanged().Add([this](float value) { OnScrollbar(1, value); });
}

// Removes just the two listeners added by OnEnable, through their keys, and drops a drag that can
// no longer end normally.
void RondixRect::OnDisable() {
    if (engine::Scrollbar* h = m_HorizontalScrollbar.get()) h->onValueChanged().Remove(hScrollbarKey_);
    if (engine::Scrollbar* v = m_VerticalScrollbar.get()) v->onValueChanged().Remove(vScrollbarKey_);
    m_Dragging = false;
    m_Velocity = Vector2();
}

// The game's operations.

void RondixRect::ClearCells() {
    if (!engine::Application::isPlaying() || !m_Content) return;
    StopMovement();
    // The count goes to zero too, so a caller sets totalCount after clearing, not before.
    itemTypeStart = itemTypeEnd = totalCount = 0;
    deletedItemTypeStart = deletedItemTypeEnd = 0;
    // dataSource may point at the array source, so it is switched to the shared one before that
    // array is released.
    dataSource = &RondixSendIndexSource::Instance();
    arraySource_.reset();
    if (!templateSource) return;
    // Goes from the last child down, so that removing one does not shift those still to come.
    for (int i = m_Content->childCount() - 1; i >= 0; --i) templateSource->ReturnObject(this, ContentChild(i));
}

void RondixRect::RefillCells(int offset, bool fillViewRect) {
    if (!engine::Application::isPlaying() || !templateSource || !m_Content) return;
    StopMovement();
    const int perLine = contentConstraintCount();
    itemTypeStart = reverseDirection ? totalCount - offset : offset;
    // A line has to begin on a multiple of its length: row 7 with 3 per line starts the list at
    // row 6.
    if (totalCount >= 0 && itemTypeStart % perLine != 0) itemTypeStart = itemTypeStart / perLine * perLine;
    itemTypeEnd = itemTypeStart;
    ReturnToTempPool(reverseDirection, LiveChildren());

    const float viewDim = std::abs(GetDimension(viewRect()->rect().size()));
    // The extra 1 makes the first line get built even in a view of no size; after that line the
    // real view size is used.
    float sizeToFill = viewDim + 1, sizeFilled = 0, itemSize = 0;
    // A fitted content fills as any other: from the row asked for to the end, and backward
    // only to fill the view, so that row is the first one shown and the rows before it wait
    // for the list to scroll to them.
    auto fill = [&](bool atEnd) {
        // An endless list in a window of no size would never be full.
        while ((sizeToFill > sizeFilled || sizeToFill <= 0 || (atEnd && itemTypeEnd < totalCount)) &&
               !(totalCount < 0 && sizeToFill <= 0)) {
            const float size = atEnd ? NewItemAtEnd() : NewItemAtStart();
            if (size < 0) break;
            itemSize = size;
            sizeFilled += size;
            sizeToFill = viewDim;
        }
    };
    fill(!reverseDirection);
    fill(reverseDirection);

    // Too few rows to fill the view: begin earlier by the number of missing lines. Three rows of
    // 40 in a view of 200, asked to start at row 2, lack 80 or 2 lines, so the refill starts over
    // at row 0.
    if (fillViewRect && itemSize > 0 && (sizeFilled < sizeToFill || sizeToFill < 0)) {
        const int lines = static_cast<int>(std::nearbyint((sizeToFill - sizeFilled) / itemSize));
        const int newOffset = std::max(0, offset - lines);
        if (newOffset != offset) RefillCells(newOffset);
    }
    Vector2 pos = m_Content->anchorPosition();
    // Adding lines has moved the content, so its place along the axis is set back to zero; the
    // other axis is left alone.
    At(pos, Axis()) = 0;
    m_Content->SetAnchorPosition(pos);
    m_ContentStartPosition = pos;
    ClearTempPool();
    UpdateScrollbars(Vector2());
}

// Keeps ownership in arraySource_ and leaves the rows on screen as they are. ClearCells drops the
// array again, so it is given after clearing and before refilling.
void RondixRect::SetObjectsToFill(std::vector<std::any> rows) {
    arraySource_ = std::make_shared<RondixArraySource>(std::move(rows));
    dataSource = arraySource_.get();
}

void RondixRect::RefillCellsFromEnd(int offset, bool alignStart) {
    if (!engine::Application::isPlaying() || !templateSource || !m_Content) return;
    StopMovement();
    const int perLine = contentConstraintCount();
    int from = reverseDirection ? offset : totalCount - offset;
    // Ten rows, 3 per line and an offset of 0 give 10, which the next step turns into (10 - 1) / 3
    // * 3 = 9, the line that holds the last row.
    if (totalCount >= 0) from = std::clamp(from, 0, totalCount);
    // Lines start on multiples of the line length: begin on the line that holds the row.
    if (!reverseDirection && from > 0) from = (from - 1) / perLine * perLine;
    else if (totalCount >= 0) from = from / perLine * perLine;
    itemTypeStart = itemTypeEnd = from;
    ReturnToTempPool(!reverseDirection, LiveChildren());

    const float viewDim = std::abs(GetDimension(viewRect()->rect().size()));
    float sizeFilled = 0;
    auto add = [&](bool atEnd) {
        const float size = atEnd ? NewItemAtEnd() : NewItemAtStart();
        if (size > 0) sizeFilled += size;
        return size;
    };
    if (!reverseDirection) add(true);  // the line holding the last row
    // The condition does the work: it adds a line each time, until the view is full or no line is
    // left.
    while (viewDim > sizeFilled && add(reverseDirection) > 0) {
    }
    // A list shorter than the view fills on the other way.
    while (viewDim > sizeFilled && add(!reverseDirection) > 0) {
    }

    // Each line's size includes a spacing, one more than there are gaps. Five lines of 40 + 5 fill
    // 225 but span 220, so in a view of 200 the content is shifted by 20 to show its end.
    const float length = std::max(0.0f, sizeFilled - contentSpacing());
    const float hidden = alignStart ? 0 : std::max(0.0f, length - viewDim);
    Vector2 shift = GetVector(reverseDirection ? -hidden : hidden);
    Vector2 pos = m_Content->anchorPosition();
    At(pos, Axis()) = At(shift, Axis());
    m_Content->SetAnchorPosition(pos);
    m_ContentStartPosition = pos;
    ClearTempPool();
    UpdateScrollbars(Vector2());
}

// Announces the rows again in place and counts itemTypeEnd anew; no rows are created. Child i
// stands for row itemTypeStart + i, which holds because the temporary pool is empty between
// updates.
void RondixRect::RefreshCells() {
    if (!engine::Application::isPlaying() || !IsRunning() || !m_Content) return;
    itemTypeEnd = itemTypeStart;
    for (int i = 0; i < m_Content->childCount(); ++i) {
        // An endless list keeps every child.
        if (totalCount < 0 || itemTypeEnd < totalCount) {
            dataSource->ProvideData(this, itemTypeEnd);
            ++itemTypeEnd;
        } else if (templateSource) {
            templateSource->ReturnObject(this, ContentChild(i));
            // The next child has slid into this place. With itemTypeStart 5, six children and a
            // totalCount of 8, rows 5 to 7 stay and three children go back.
            --i;
        }
    }
}

void RondixRect::SrollToCell(int index, float speed) {
    if (totalCount >= 0 && (index < 0 || index >= totalCount)) {
        Log::ErrorF("invalid index {0}", index);
        return;
    }
    // Ends an earlier scroll first, so two routines never pull the content toward different rows.
    engine::Routines::StopAll(this);
    if (speed <= 0) {
        RefillCells(index);
        return;
    }
    engine::Routines::Start(this, ScrollToCellRoutine(index, speed));
}

engine::Routine RondixRect::ScrollToCellRoutine(int index, float speed) {
    const bool vertical = direction == RondixRectDirection::Vertical;
    bool moving = true;
    while (moving) {
        co_await engine::NextFrame{};
        // The user's drag has priority; the routine waits and goes on afterwards.
        if (m_Dragging) continue;
        const float step = engine::Time::deltaTime() * speed;
        float move = 0;
        // A row that is not bound has no box to measure, so the content moves one step toward it
        // each frame until recycling binds it.
        if (index < itemTypeStart) {
            move = -step;
        } else if (index >= itemTypeEnd) {
            move = step;
        } else {
            const engine::Rect r = viewRect()->rect();
            // Only the view's box is refreshed, as the distances below are measured against it.
            m_ViewBounds = Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0));
            const Bounds item = GetBounds4Item(index);
            float distance = 0;
            if (vertical)
                distance = reverseDirection ? m_ViewBounds.min().y - item.min().y : m_ViewBounds.max().y - item.max().y;
            else
                distance = reverseDirection ? item.max().x - m_ViewBounds.max().x : item.min().x - m_ViewBounds.min().x;
            if (totalCount >= 0) {
                // Past an end there is nothing left to bring into view.
                if (distance > 0 && itemTypeEnd == totalCount && !reverseDirection) {
                    // If the last row already ends inside the view, the wanted row cannot come any
                    // nearer to the leading edge and the scroll ends here.
                    const Bounds last = GetBounds4Item(totalCount - 1);
                    if ((vertical && last.min().y > m_ViewBounds.min().y) || (!vertical && last.max().x < m_ViewBounds.max().x))
                        break;
                } else if (distance < 0 && itemTypeStart == 0 && reverseDirection) {
                    const Bounds first = GetBounds4Item(0);
                    if ((vertical && first.max().y < m_ViewBounds.max().y) || (!vertical && first.min().x > m_ViewBounds.min().x))
                        break;
                }
            }
            // The last move is cut to what is left, so the row lands exactly: a step of 10 with a
            // distance of 4 moves 4.
            if (std::abs(distance) < step) {
                moving = false;
                move = distance;
            } else {
                move = distance > 0 ? step : -step;
            }
        }
        if (move != 0) {
            MoveContent(GetVector(move));
            // Binds the rows that this move has brought into view, which is also how a distant
            // target row comes to be bound.
            UpdateBounds(true);
        }
    }
    StopMovement();
    // The snapshot is renewed before the handler runs, so the finished scroll is not reported
    // later as a new change.
    UpdatePrevData();
    ScrollEndHandler.Invoke();
}
