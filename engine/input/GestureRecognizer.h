#pragma once
#include <span>

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class GestureRecognizerState { Possible = 1, Began = 2, Executing = 4, Ended = 8 };
enum class GestureTouchPhase { Began = 0, Moved = 1, Ended = 2 };

/// A finger as the recognizers see it (the mouse's primary button off touch devices).
struct GestureTouch {
    int id = 0;
    Vector2 position;
    Vector2 previous;
    GestureTouchPhase phase = GestureTouchPhase::Began;
};

/// Base of the gesture recognizers. A recognizer is fed the frame's touches by its host
/// (`GestureHost`) in the input phase and reports each change of state, with the state
/// already set, to `StateUpdated`. After `Ended` it is possible again.
class GestureRecognizer {
public:
    using StateHandler = Delegate<void(GestureRecognizer&)>;

    virtual ~GestureRecognizer() = default;

    StateHandler StateUpdated;
    GestureRecognizerState State() const { return state_; }

    /// Pixels the touches must travel before the gesture begins; 0 begins at the first motion.
    float ThresholdUnits = 8;

    /// Centre of the touches, its change since the last update (pixels) and that change
    /// per second of unscaled time.
    float FocusX = 0, FocusY = 0;
    float DeltaX = 0, DeltaY = 0;
    float VelocityX = 0, VelocityY = 0;

    /// Drops the gesture in progress, silently.
    void Reset();
    void ProcessTouches(std::span<const GestureTouch> touches, float dt);

protected:
    virtual void OnTouches(std::span<const GestureTouch> touches, float dt) = 0;
    virtual void OnReset() {}
    bool InProgress() const { return state_ == GestureRecognizerState::Began || state_ == GestureRecognizerState::Executing; }
    /// Sets the state and reports it.
    void Raise(GestureRecognizerState s);
    /// Reports `Ended`, then goes back to possible.
    void End();
    /// Sets focus, delta and velocity from a new focus point.
    void MoveFocus(Vector2 from, Vector2 to, float dt);

private:
    GestureRecognizerState state_ = GestureRecognizerState::Possible;
};

}  // namespace engine
