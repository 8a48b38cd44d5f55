#pragma once
#include "engine/input/GestureRecognizer.h"

namespace engine {

enum class SwipeGestureRecognizerDirection { Left = 1, Right = 2, Down = 4, Up = 8 };

/// One finger that travels more than the threshold before it lifts: reported once, as
/// `Ended`, with the dominant direction of its travel.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    SwipeGestureRecognizer() { ThresholdUnits = 32; }

    SwipeGestureRecognizerDirection Direction = SwipeGestureRecognizerDirection::Right;

protected:
    void OnTouches(std::span<const GestureTouch> touches, float dt) override;
    void OnReset() override { tracking_ = false; }

private:
    bool tracking_ = false;
    int finger_ = 0;
    Vector2 start_;
};

}  // namespace engine
