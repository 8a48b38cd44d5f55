#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// How a path runs through its points, numbered as the battle data files store them.
enum class PathKind { Linear = 0, CatmullRom = 1, CubicBezier = 2 };

/// How an object on a path is turned along it, numbered as the battle data files store
/// them: not at all; its forward axis along the path; on the xy plane, its up axis along
/// the path (seen from above); on the xy plane, its right axis along the path (seen from
/// the side).
enum class PathFacing { None = 0, Full3D = 1, TopDown2D = 2, SideScroller2D = 3 };

/// A path through points, sampled `resolution` times per segment and walked by arc
/// length: `At(0)` is the first point and `At(1)` the last, equal distances between.
/// Every kind passes through every point. Cubic Bezier places each point's handles
/// along the chord of its neighbours at a third of the segment on either side.
class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathKind kind, int resolution);

    /// The point at a fraction of the path's length; clamped to [0, 1].
    Vector3 At(float fraction) const;
    /// The direction of travel at that fraction; zero on a path of no length.
    Vector3 Tangent(float fraction) const;
    float length() const { return length_; }
    /// The rotation `facing` gives an object moving along `direction`; false when it turns
    /// nothing (no facing, no direction, or none on the plane).
    static bool Facing(PathFacing facing, Vector3 direction, Quaternion& out);

private:
    /// The point at parameter `u` in [0, 1] of segment `segment`.
    Vector3 OnSegment(int segment, float u) const;
    /// (segment, parameter) of a distance along the path.
    void Locate(float distance, int& segment, float& u) const;

    std::vector<Vector3> points_;
    PathKind kind_;
    int resolution_;
    /// Per sample: distance from the start; `resolution_` + 1 samples per segment, shared ends.
    std::vector<float> distances_;
    float length_ = 0;
};

}  // namespace engine
