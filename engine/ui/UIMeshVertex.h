/*
 * Defines the vertex data of UI meshes, with colours packed to 8 bits per channel and exact,
 * tolerance-free equality.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A colour with 8-bit channels.
struct ColorBytes {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColorBytes&) const = default;

    static ColorBytes From(Color c) {
        // Clamping comes first because 1.2 * 255 = 306 would not fit in 8 bits; rounding then
        // takes 0.5 to 127.5 and so to 128.
        auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
    }
};

/// One vertex of a UI mesh.
struct UIMeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 tangent;
    ColorBytes color;
    Vector2 uv0;
    bool operator==(const UIMeshVertex& o) const {
        return position == o.position && normal == o.normal && tangent == o.tangent && color == o.color &&
               uv0.x == o.uv0.x && uv0.y == o.uv0.y;
    }
};

}  // namespace engine
