#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/core/TouchEventHandler.h"

/// The paged row of an instance hub: three panes (previous, middle, next entry of a list)
/// turned by two arrows or by a drag, each turn played as the row's "left" (to the next
/// entry) or "right" slide, after which the row snaps back and the middle index moves.
/// The hub owns it; the drag is heard only between `Subscribe` and `Unsubscribe`.
/// Main thread only.
class InstancePager {
public:
    /// The least horizontal drag, strictly exceeded, that turns the row.
    static constexpr float threshold = 20;
    static constexpr const char* LeftId = "left";
    static constexpr const char* RightId = "right";
    /// Where the row rests under the middle pane.
    static constexpr engine::Vector3 RestPosition{0, 50, 0};

    /// `row` is the row ("_Contents", carrying the drag receiver and the slides); `count`
    /// gives the list's length, `refresh` redraws the hub after a turn.
    InstancePager(engine::UiRect* row, engine::Button* arrowLeft, engine::Button* arrowRight,
                  std::function<int()> count, std::function<void()> refresh);
    InstancePager(const InstancePager&) = delete;
    InstancePager& operator=(const InstancePager&) = delete;
    ~InstancePager();

    /// Index in the list of the entry in the middle pane.
    int curDataIdx = 0;
    float xBegin = 0;
    engine::Ref<engine::UiRect> row;
    engine::Ref<TouchEventHandler> touch;
    engine::Ref<engine::Button> arrowLeft;
    engine::Ref<engine::Button> arrowRight;
    AnimationManager::Anims m_stageAnis;

    /// 0 ≤ index < count.
    bool Has(int index) const;
    /// Shows each arrow when there is an entry on its side.
    void ShowArrows();
    /// Puts both slides back at their start.
    void Rewind();
    void Subscribe();
    void Unsubscribe();

    void OnLeftClicked();
    void OnRightClicked();
    void OnDragBegin(engine::PointerEvent& e);
    void OnDragEnd(engine::PointerEvent& e);
    void OnAnimationLeftEnd();
    void OnAnimationRightEnd();

private:
    void Slide(const char* id, int step);
    void Turned(int step);

    std::function<int()> count_;
    std::function<void()> refresh_;
    bool subscribed_ = false;
    // Lets a slide that ends after this pager is gone do nothing.
    std::shared_ptr<InstancePager*> self_;
};
