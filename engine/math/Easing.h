#pragma once

namespace engine {

/// The easing curves tweens use; each maps progress 0..1 and is exact at both ends.
enum class Ease { Linear, OutQuad, OutBack, InExpo, InBack, InQuad, InOutCirc };

class Easing {
public:
    static float Evaluate(Ease ease, float t);
    /// Penner's overshoot of the back curves.
    static constexpr float BackOvershoot = 1.70158f;
};

}  // namespace engine
