#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Scrollbar.h"
#include "ui/listview/RondixArraySource.h"
#include "ui/listview/RondixDataSource.h"
#include "ui/listview/RondixTemplateSource.h"

namespace engine {
class GridLayoutGroup;
class UiRect;
}  // namespace engine

enum class RondixRectDirection { Vertical = 0, Horizontal = 1 };

/// The recycling list view: a scroll view whose content holds only the rows near the
/// visible window, reusing pooled children as rows scroll in and out. Each bound row is
/// announced through `dataSource`; the cells listening on the bus fill themselves.
/// Subclasses fix the axis.
class RondixRect : public engine::Behaviour,
                   public engine::IDragPrepare,
                   public engine::IDragStart,
                   public engine::IDrag,
                   public engine::IDragEnd,
                   public engine::IScroll {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ~RondixRect() override;

    /// Raised when a scroll-to-row routine ends.
    engine::Delegate<void()> ScrollEndHandler;
    std::shared_ptr<RondixTemplateSource> templateSource;
    int totalCount = 0;
    RondixDataSource* dataSource;
    float threshold = 0;
    bool reverseDirection = false;
    float rubberScale = 1;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    RondixRectDirection direction = RondixRectDirection::Horizontal;

    engine::Ref<engine::UiRect> m_Content;
    engine::Ref<engine::UiRect> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    engine::Ref<engine::Scrollbar> m_HorizontalScrollbar;
    engine::Ref<engine::Scrollbar> m_VerticalScrollbar;
    engine::ScrollbarVisibility m_HorizontalScrollbarVisibility = engine::ScrollbarVisibility::Permanent;
    engine::ScrollbarVisibility m_VerticalScrollbarVisibility = engine::ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0;
    float m_VerticalScrollbarSpacing = 0;
    engine::Delegate<void(engine::Vector2)> m_OnValueChanged;

    int deletedItemTypeStart = 0;
    int deletedItemTypeEnd = 0;

    /// The id cells and announcements carry: the list's instance id.
    int ListId() const { return static_cast<int>(GetInstanceID()); }
    bool IsDragable() const { return m_IsDragable; }
    void SetIsDragable(bool on) { m_IsDragable = on; }

    /// Announces rows through a source over these row objects from now on, until
    /// `ClearCells` gives the list back to the shared index source.
    void SetObjectsToFill(std::vector<std::any> rows);

    void ClearCells();
    void RefillCells(int offset = 0, bool fillViewRect = false);
    /// As `RefillCells`, anchored at the far end: `offset` counts back from the last row,
    /// the rows fill backwards from there, and the last shown row ends at the view's end
    /// (with `alignStart`, the first shown row starts at the view's start instead).
    void RefillCellsFromEnd(int offset = 0, bool alignStart = false);
    void RefreshCells();
    void SrollToCell(int index, float speed);
    void StopMovement();

    float horizontalPosition();
    void SetHorizontalPosition(float v) { SetScrollPosition(v, 0); }
    float verticalPosition();
    void SetVerticalPosition(float v) { SetScrollPosition(v, 1); }
    engine::Vector2 scrollPosition() { return {horizontalPosition(), verticalPosition()}; }
    engine::Vector2 velocity() const { return m_Velocity; }
    bool isDragging() const { return m_Dragging; }

    float contentSpacing();
    int contentConstraintCount();

    void OnDragPrepare(engine::PointerEvent& e) override;
    void OnDragStarted(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnDragEnded(engine::PointerEvent& e) override;
    void OnScroll(engine::PointerEvent& e) override;

protected:
    RondixRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // What fixes the axis.
    /// The size of the line holding `item`, spacing included.
    virtual float GetSize(engine::UiRect* item) = 0;
    /// The axis's coordinate of a 2D size (vertical: y, horizontal: minus x).
    virtual float GetDimension(engine::Vector2 v) const = 0;
    /// The content offset for a length along the axis.
    virtual engine::Vector2 GetVector(float v) const = 0;
    /// The grid constraint this axis needs.
    virtual int RequiredConstraint() const = 0;
    /// 0 for x, 1 for y.
    int Axis() const { return direction == RondixRectDirection::Vertical ? 1 : 0; }

private:
    engine::UiRect* viewRect() const;
    engine::GridLayoutGroup* Grid();
    void ReadSpacing();
    int StartLine();
    int CurrentLines();
    int TotalLines();
    int LiveChildren() const;
    engine::Transform* ContentChild(int i) const;

    engine::UiRect* GetFromTempPool(int row);
    void ReturnToTempPool(bool fromStart, int count);
    void ClearTempPool();
    float NewItemAtStart();
    float NewItemAtEnd();
    float DeleteItemAtStart();
    float DeleteItemAtEnd();
    bool UpdateItems(const engine::Bounds& view, const engine::Bounds& content);
    bool JumpOver(const engine::Bounds& view, const engine::Bounds& content);

    void UpdateBounds(bool updateItems = false);
    engine::Bounds GetBounds() const;
    /// The bounds of a shown row in the view's space; empty when it is not shown.
    engine::Bounds GetBounds4Item(int index) const;
    engine::Bounds BoundsInView(const engine::UiRect* rect) const;
    engine::Vector2 CalculateOffset(engine::Vector2 delta);
    void SetContentAnchorPosition(engine::Vector2 position);
    void MoveContent(engine::Vector2 delta);
    void UpdatePrevData();
    void UpdateScrollbars(engine::Vector2 offset);
    void UpdateScrollbarVisibility();
    float ScrollPosition(int axis);
    void SetScrollPosition(float value, int axis);
    void OnScrollbar(int axis, float value);
    void EnsureLayoutHasRebuilt();
    bool MotionActive() const;
    engine::Routine ScrollToCellRoutine(int index, float speed);

    bool m_IsDragable = true;
    bool spacingRead_ = false;
    float m_ContentSpacing = 0;
    float m_ContentLeftPadding = 0;
    float m_ContentRightPadding = 0;
    float m_ContentTopPadding = 0;
    float m_ContentBottomPadding = 0;
    engine::Ref<engine::GridLayoutGroup> m_GridLayout;
    bool constraintRead_ = false;
    int m_ContentConstraintCount = 1;

    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    engine::Bounds m_ContentBounds;
    engine::Bounds m_ViewBounds;
    engine::Bounds m_PrevContentBounds;
    engine::Bounds m_PrevViewBounds;
    engine::Vector2 m_Velocity;
    bool checkedGrid_ = false;
    bool m_Dragging = false;
    engine::Vector2 m_PrevPosition;
    std::shared_ptr<RondixArraySource> arraySource_;
    engine::HandlerKey hScrollbarKey_;
    engine::HandlerKey vScrollbarKey_;
};
