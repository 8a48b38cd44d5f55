/*
 * Turns arrow taps and horizontal drags into a slide of the row, and moves the index only once
 * that slide has ended. Both inputs meet in the click handlers, which check that there is an entry
 * to go to; Slide then plays the tween, and Turned resets the row, steps the index and calls the
 * hub's refresh.
 */
#include "screens/instances/InstancePager.h"

#include <cmath>
#include <utility>

#include "ui/widgets/ExComParts.h"

// The arrows are heard from here until destruction, while drags wait for Subscribe. Without a row,
// `touch` stays null and Subscribe does nothing.
InstancePager::InstancePager(engine::UiRect* aRow, engine::Button* left, engine::Button* right,
                             std::function<int()> count, std::function<void()> refresh)
    : row(aRow),
      arrowLeft(left),
      arrowRight(right),
      count_(std::move(count)),
      refresh_(std::move(refresh)),
      self_(std::make_shared<InstancePager*>(this)) {
    if (aRow) {
        touch = aRow->gameObject()->GetComponent<TouchEventHandler>();
        m_stageAnis = AnimationManager::GetAllAnim(aRow->gameObject());
    }
    if (arrowLeft) arrowLeft->onClick().AddListener(this, &InstancePager::OnLeftClicked);
    if (arrowRight) arrowRight->onClick().AddListener(this, &InstancePager::OnRightClicked);
}

InstancePager::~InstancePager() {
    Unsubscribe();
    if (arrowLeft) arrowLeft->onClick().RemoveListener(this, &InstancePager::OnLeftClicked);
    if (arrowRight) arrowRight->onClick().RemoveListener(this, &InstancePager::OnRightClicked);
}

bool InstancePager::Has(int index) const { return index >= 0 && index < count_(); }

// With three entries and index 0, only the right arrow shows. Slide hides both arrows and Turned
// doesn't bring them back, so that is left to the refresh callback.
void InstancePager::ShowArrows() {
    ExComParts::Show(arrowLeft, Has(curDataIdx - 1));
    ExComParts::Show(arrowRight, Has(curDataIdx + 1));
}

void InstancePager::Rewind() {
    AnimationManager::StopSelf(m_stageAnis, LeftId);
    AnimationManager::StopSelf(m_stageAnis, RightId);
}

// The flag keeps repeated calls from adding the handlers twice, which would handle one drag twice.
void InstancePager::Subscribe() {
    if (subscribed_ || !touch) return;
    touch->OnDragBegin.Add(this, &InstancePager::OnDragBegin);
    touch->OnDragEnd.Add(this, &InstancePager::OnDragEnd);
    subscribed_ = true;
}

void InstancePager::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (!touch) return;
    touch->OnDragBegin.Remove(this, &InstancePager::OnDragBegin);
    touch->OnDragEnd.Remove(this, &InstancePager::OnDragEnd);
}

// The next entry lies to the right, so the row has to slide left: hence LeftId with a step of +1.
void InstancePager::OnRightClicked() {
    if (Has(curDataIdx + 1)) Slide(LeftId, 1);
}

void InstancePager::OnLeftClicked() {
    if (Has(curDataIdx - 1)) Slide(RightId, -1);
}

void InstancePager::OnDragBegin(engine::PointerEvent& e) { xBegin = e.position.x; }

void InstancePager::OnDragEnd(engine::PointerEvent& e) {
    // A drag from x 300 to 270 gives -30 and turns to the next entry; one from 300 to 320 gives
    // exactly 20 and does nothing.
    const float d = e.position.x - xBegin;
    if (std::abs(d) <= threshold) return;
    // A leftward swipe pulls the next entry in.
    if (d < 0)
        OnRightClicked();
    else
        OnLeftClicked();
}

void InstancePager::OnAnimationLeftEnd() { Turned(1); }

void InstancePager::OnAnimationRightEnd() { Turned(-1); }

void InstancePager::Slide(const char* id, int step) {
    // Hidden arrows can't be tapped, so a tap can't start another turn while the row is moving.
    ExComParts::Show(arrowLeft, false);
    ExComParts::Show(arrowRight, false);
    // The tweens have no end event of their own: the restart calls back once they played.
    AnimationManager::Restart(m_stageAnis, id, [weak = std::weak_ptr(self_), step] {
        if (auto self = weak.lock()) step > 0 ? (*self)->OnAnimationLeftEnd() : (*self)->OnAnimationRightEnd();
    });
}

// The index has to change before the refresh, which redraws the panes around it: from 2, a step of
// 1 redraws around 3. The row is back at rest by then, so the new middle entry appears where the
// slide ended.
void InstancePager::Turned(int step) {
    if (row) row->SetLocalPosition(RestPosition);
    curDataIdx += step;
    if (refresh_) refresh_();
}
