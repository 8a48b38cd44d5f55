/*
 * Each frame's touches are split into those still down and those lifting, and the centre of the
 * ones down drives the gesture. `start_` is the anchor for the threshold, and `last_` is the
 * centre up to which motion has been reported. `MoveFocus` runs before `Raise` or `End`, so the
 * motion is recorded before the state changes.
 */
#include "engine/input/PanGestureRecognizer.h"

#include <vector>

namespace engine {
namespace {
Vector2 Centre(const std::vector<Vector2>& points) {
    Vector2 sum;
    for (Vector2 p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}
}  // namespace

void PanGestureRecognizer::OnTouches(std::span<const GestureTouch> touches, float dt) {
    std::vector<Vector2> down, lifted;
    for (const GestureTouch& t : touches) {
        // Only a `Moved` touch that stayed in place is held back.
        if (t.phase != GestureTouchPhase::Moved || !(t.position == t.previous)) TouchUpdated(t);
        (t.phase == GestureTouchPhase::Ended ? lifted : down).push_back(t.position);
    }
    const int n = static_cast<int>(down.size());
    const bool fits = n >= 1 && n <= MaximumNumberOfTouches;

    if (InProgress()) {
        if (fits && n == trackedCount_) {
            const Vector2 focus = Centre(down);
            if (focus == last_) {
                // Held still: a lift now must not glide.
                DeltaX = DeltaY = VelocityX = VelocityY = 0;
                return;
            }
            MoveFocus(last_, focus, dt);
            last_ = focus;
            Raise(GestureRecognizerState::Executing);
            return;
        }
        // The lifting finger's last motion still counts for the glide that may follow.
        if (n == 0 && !lifted.empty() && !(Centre(lifted) == last_)) MoveFocus(last_, Centre(lifted), dt);
        else DeltaX = DeltaY = 0;
        // Any change of the finger count ends a running pan, even one within the range; fingers
        // still down start from a new anchor next frame.
        tracking_ = false;
        End();
        return;
    }
    if (!fits) {
        tracking_ = false;
        return;
    }
    const Vector2 focus = Centre(down);
    // A new finger shifts the centre without any motion: fingers at x = 0 and x = 10 jump it from
    // 0 to 5. Starting again from the new centre keeps that jump out of the threshold.
    if (!tracking_ || n != trackedCount_) {
        tracking_ = true;
        trackedCount_ = n;
        start_ = last_ = focus;
    }
    if (Vector2::Distance(focus, start_) > ThresholdUnits) {
        // `last_` still equals `start_` here, so the first step carries the whole travel,
        // threshold included.
        MoveFocus(last_, focus, dt);
        last_ = focus;
        Raise(GestureRecognizerState::Began);
    }
}

}  // namespace engine
