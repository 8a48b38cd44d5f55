/*
 * Keeps the state and motion values the gesture recognizers share and reports state changes
 * through StateUpdated.
 */
#include "engine/input/GestureRecognizer.h"

namespace engine {

void GestureRecognizer::Reset() {
    state_ = GestureRecognizerState::Possible;
    DeltaX = DeltaY = VelocityX = VelocityY = 0;
    OnReset();
}

void GestureRecognizer::ProcessTouches(std::span<const GestureTouch> touches, float dt) { OnTouches(touches, dt); }

void GestureRecognizer::Raise(GestureRecognizerState s) {
    state_ = s;
    StateUpdated(*this);
}

void GestureRecognizer::End() {
    Raise(GestureRecognizerState::Ended);
    // Set directly, not through Raise, so handlers hear of Ended but get no call for the return to
    // Possible.
    state_ = GestureRecognizerState::Possible;
}

void GestureRecognizer::MoveFocus(Vector2 from, Vector2 to, float dt) {
    FocusX = to.x;
    FocusY = to.y;
    DeltaX = to.x - from.x;
    DeltaY = to.y - from.y;
    // A dt of zero gives zero velocity instead of a division by zero.
    VelocityX = dt > 0 ? DeltaX / dt : 0;
    VelocityY = dt > 0 ? DeltaY / dt : 0;
}

}  // namespace engine
