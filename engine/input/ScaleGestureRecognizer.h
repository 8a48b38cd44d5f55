#pragma once
#include "engine/input/GestureRecognizer.h"

namespace engine {

/// Two-finger pinch. Begins once the fingers' distance changed by more than the
/// threshold, executes at each further change, ends when a finger lifts.
class ScaleGestureRecognizer : public GestureRecognizer {
public:
    /// The fingers' distance now over their distance at the last update (1 when none).
    float ScaleMultiplier = 1;

protected:
    void OnTouches(std::span<const GestureTouch> touches, float dt) override;
    void OnReset() override {
        tracking_ = false;
        ScaleMultiplier = 1;
    }

private:
    bool tracking_ = false;
    float start_ = 0, last_ = 0;
};

}  // namespace engine
