/*
 * Progress is clamped first, then put through the chosen curve's formula; the back curves leave
 * 0..1 on the way.
 */
#include "engine/math/Easing.h"

#include <cmath>

namespace engine {

float Easing::Evaluate(Ease ease, float t) {
    // `InExpo` needs this for an exact start: its formula gives 1/1024 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((BackOvershoot + 1) * u + BackOvershoot) + 1;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::InBack:
            return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutCirc: {
            // Both halves meet at 0.5, where each root is zero.
            if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
            const float u = -2 * t + 2;
            return (std::sqrt(1 - u * u) + 1) / 2;
        }
    }
    return t;
}

}  // namespace engine
