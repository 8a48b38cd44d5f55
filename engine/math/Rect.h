#pragma once
#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle from its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect FromCenter(Vector2 c, Vector2 size) {
        return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    /// Edges included on the lower side, excluded on the upper, as the platform tests points.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
};

}  // namespace engine
