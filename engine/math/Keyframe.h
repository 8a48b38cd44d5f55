#pragma once

namespace engine {

/// One key of an animation curve: its time and value, the tangents on either side and
/// their weights.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0, inWeight = 0, outWeight = 0;
    int weightedMode = 0, tangentMode = 0;
    bool operator==(const Keyframe&) const = default;
};

}  // namespace engine
