#pragma once
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

/// A curve through keys sorted by time: cubic Hermite between two keys, the weighted
/// (Bezier) form where a side of the segment is weighted, a held value where a tangent
/// is infinite, and the end values outside the keys. No keys read 0.
class KeyCurve {
public:
    /// Keys by bit of `Keyframe::weightedMode`: 1 the in side, 2 the out side.
    static constexpr int WeightedIn = 1, WeightedOut = 2;

    KeyCurve() = default;
    /// Sorts the keys by time.
    explicit KeyCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
