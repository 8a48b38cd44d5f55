/*
 * Small inline float helpers for clamping, interpolation, rounding and angle units.
 */
#pragma once
#include <cmath>

namespace engine::FloatMath {

inline constexpr float PI = 3.14159274f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = PI / 180.0f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Does not extrapolate: `Lerp(10, 20, 1.5f)` gives 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Ties to even (12.5 -> 12, 13.5 -> 14), as the platform rounds.
inline float Round(float v) { return std::nearbyint(v); }
// Ties go to even, so 2.5 gives 2; the result must fit an int.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Rounds down below zero too: -0.5 gives -1, where a plain cast gives 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

}  // namespace engine::FloatMath
