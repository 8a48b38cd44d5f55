#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

/// The engine's one random source (spawn positions, drop pools, shakes). Main thread
/// only. `engine::Reset()` reseeds it, so every test starts from the same draws.
class Random {
public:
    static void InitState(std::uint32_t seed);
    /// An integer in [min, max); `min` when max <= min.
    static int Range(int min, int max);
    /// A float between `a` and `b`, both bounds included, whichever is larger.
    static float Range(float a, float b);
    /// A float in [0, 1], both ends included.
    static float value() { return Range(0.0f, 1.0f); }
    /// A point inside the unit circle (rejection sampling of the square).
    static Vector2 insideUnitCircle();

    /// The state `engine::Reset()` restores.
    static constexpr std::uint32_t DefaultSeed = 0;
    static void Reset() { InitState(DefaultSeed); }
};

}  // namespace engine
