/*
 * Advances a damped spring by one step and writes the new speed back through `velocity`, which the
 * caller must keep between steps.
 */
#include "engine/math/SmoothDamp.h"

#include <algorithm>

namespace engine::FloatMath {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite for a zero or negative smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed a target it was approaching; the value then lands on
    // the target and the speed becomes 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace engine::FloatMath
