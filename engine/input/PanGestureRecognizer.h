#pragma once
#include "engine/input/GestureRecognizer.h"

namespace engine {

/// Follows the centre of 1 to `MaximumNumberOfTouches` touches. Begins once the centre
/// moved more than the threshold, executes at each further motion, ends when the touches
/// lift or their number leaves the range (the last motion's velocity is kept for the end).
class PanGestureRecognizer : public GestureRecognizer {
public:
    int MaximumNumberOfTouches = 1;

    /// Every touch that began, moved or ended this frame, before the state updates.
    Delegate<void(const GestureTouch&)> TouchUpdated;

protected:
    void OnTouches(std::span<const GestureTouch> touches, float dt) override;
    void OnReset() override { tracking_ = false; }

private:
    bool tracking_ = false;
    int trackedCount_ = 0;
    Vector2 start_, last_;
};

}  // namespace engine
