/*
 * A lone touch is remembered when it begins and judged when it lifts; frames between leave the
 * state alone. Any frame without exactly one touch drops it, so a swipe needs a fresh `Began`
 * afterwards.
 */
#include "engine/input/SwipeGestureRecognizer.h"

#include <cmath>

namespace engine {

void SwipeGestureRecognizer::OnTouches(std::span<const GestureTouch> touches, float dt) {
    if (touches.size() != 1) {
        // A second finger makes it something else.
        tracking_ = false;
        return;
    }
    const GestureTouch& t = touches[0];
    if (t.phase == GestureTouchPhase::Began) {
        tracking_ = true;
        finger_ = t.id;
        start_ = t.position;
        return;
    }
    if (!tracking_ || t.id != finger_ || t.phase != GestureTouchPhase::Ended) return;
    tracking_ = false;
    const Vector2 travel = t.position - start_;
    if (travel.magnitude() <= ThresholdUnits) return;
    // A tie counts as horizontal: travel (40, -40) gives `Right`. Positive y is up.
    if (std::fabs(travel.x) >= std::fabs(travel.y))
        Direction = travel.x < 0 ? SwipeGestureRecognizerDirection::Left : SwipeGestureRecognizerDirection::Right;
    else
        Direction = travel.y < 0 ? SwipeGestureRecognizerDirection::Down : SwipeGestureRecognizerDirection::Up;
    MoveFocus(start_, t.position, dt);
    End();
}

}  // namespace engine
