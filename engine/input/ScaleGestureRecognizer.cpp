/*
 * The distance between exactly two touches that are down drives the gesture, and their midpoint is
 * its focus. `last_` changes only when an update is raised, so the first multiplier covers all the
 * change since tracking began.
 */
#include "engine/input/ScaleGestureRecognizer.h"

#include <cmath>
#include <vector>

namespace engine {

void ScaleGestureRecognizer::OnTouches(std::span<const GestureTouch> touches, float dt) {
    std::vector<Vector2> down;
    for (const GestureTouch& t : touches)
        if (t.phase != GestureTouchPhase::Ended) down.push_back(t.position);

    if (down.size() != 2) {
        tracking_ = false;
        if (InProgress()) {
            // The end must not carry the last step's ratio again.
            ScaleMultiplier = 1;
            End();
        }
        return;
    }
    const float distance = Vector2::Distance(down[0], down[1]);
    const Vector2 centre = (down[0] + down[1]) / 2;
    if (!tracking_) {
        tracking_ = true;
        start_ = last_ = distance;
        FocusX = centre.x;
        FocusY = centre.y;
    }
    // Two fingers sliding at a constant distance raise nothing.
    if (distance == last_) return;
    if (!InProgress() && std::fabs(distance - start_) <= ThresholdUnits) return;
    // From 100 to 150 gives 1.5; a zero `last_` would divide by zero.
    ScaleMultiplier = last_ > 0 ? distance / last_ : 1;
    last_ = distance;
    MoveFocus({FocusX, FocusY}, centre, dt);
    Raise(InProgress() ? GestureRecognizerState::Executing : GestureRecognizerState::Began);
}

}  // namespace engine
