#pragma once
#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    /// Grows the box to hold `p`.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    /// Grows the box to hold `b` (the smallest box around both).
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
};

}  // namespace engine
