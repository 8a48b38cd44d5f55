#pragma once

namespace engine::FloatMath {

/// Moves `current` toward `target` as a critically damped spring that takes about
/// `smoothTime` seconds, over a step of `dt`; `velocity` carries the state between
/// calls. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine::FloatMath
