/*
 * Turns a list of points into a curve that is walked at even speed. The constructor samples the
 * segments through OnSegment and stores the running distance at each sample. At maps a fraction to
 * a distance, Locate searches the stored distances for the segment and parameter, and OnSegment
 * gives the point there. Tangent compares two nearby results of At, and Facing, which needs no
 * path object, makes a rotation of such a direction.
 */
#include "engine/anim/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/FloatMath.h"

namespace engine {

// With fewer than two points the loop never runs: distances_ keeps just its leading 0 and length_
// stays 0, which Locate and Tangent test for. A resolution below 1 is raised to 1 because Locate
// divides by it.
TweenPath::TweenPath(std::vector<Vector3> points, PathKind kind, int resolution)
    : points_(std::move(points)), kind_(kind), resolution_(std::max(1, resolution)) {
    const int segments = static_cast<int>(points_.size()) - 1;
    distances_.push_back(0);
    for (int s = 0; s < segments; ++s) {
        Vector3 last = OnSegment(s, 0);
        for (int i = 1; i <= resolution_; ++i) {
            const Vector3 p = OnSegment(s, static_cast<float>(i) / static_cast<float>(resolution_));
            length_ += Vector3::Distance(last, p);
            distances_.push_back(length_);
            last = p;
        }
    }
}

Vector3 TweenPath::OnSegment(int segment, float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vector3 p1 = points_[segment], p2 = points_[segment + 1];
    if (kind_ == PathKind::Linear) return p1 + (p2 - p1) * u;
    // The ends are doubled, so the curve starts and stops on the first and last points.
    const Vector3 p0 = points_[std::max(segment - 1, 0)], p3 = points_[std::min(segment + 2, last)];
    if (kind_ == PathKind::CatmullRom) {
        const float u2 = u * u, u3 = u2 * u;
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }
    // Handles lie along the chord between a point's neighbours, so two segments meeting at a point
    // share a direction there and the curve has no corner.
    const float third = Vector3::Distance(p1, p2) / 3.0f;
    const Vector3 c1 = p1 + (p2 - p0).normalized() * third;
    const Vector3 c2 = p2 - (p3 - p1).normalized() * third;
    const float v = 1 - u;
    return p1 * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + p2 * (u * u * u);
}

void TweenPath::Locate(float distance, int& segment, float& u) const {
    if (distances_.size() < 2) {
        segment = -1;
        u = 0;
        return;
    }
    // Starting at the second entry keeps `it - 1` valid. With legs of 3 and 4 at resolution 10,
    // distance 3.5 lies between samples 11 (3.4) and 12 (3.8): segment 1, step 1, a quarter of the
    // way, so u = 1.25 / 10 = 0.125.
    auto it = std::lower_bound(distances_.begin() + 1, distances_.end(), distance);
    if (it == distances_.end()) --it;
    const int sample = static_cast<int>(it - distances_.begin());  // 1-based within the walk
    const float from = *(it - 1), to = *it;
    // Repeated points give samples at equal distances; taking 1 there avoids a division by zero.
    const float within = to > from ? (distance - from) / (to - from) : 1;
    segment = (sample - 1) / resolution_;
    const int step = (sample - 1) % resolution_;
    u = (static_cast<float>(step) + FloatMath::Clamp01(within)) / static_cast<float>(resolution_);
}

Vector3 TweenPath::At(float fraction) const {
    if (points_.empty()) return Vector3::zero();
    fraction = FloatMath::Clamp01(fraction);
    // Hands back the stored point itself, so a finished walk lands on it without rounding error.
    if (fraction >= 1) return points_.back();
    int segment = 0;
    float u = 0;
    Locate(fraction * length_, segment, u);
    return segment < 0 ? points_.front() : OnSegment(segment, u);
}

Vector3 TweenPath::Tangent(float fraction) const {
    if (length_ <= 0) return Vector3::zero();
    const float step = 0.001f;
    // At either end the clamp makes this a one-sided difference, so the first and last points
    // still have a direction.
    const float a = FloatMath::Clamp01(fraction - step), b = FloatMath::Clamp01(fraction + step);
    return (At(b) - At(a)).normalized();
}

bool TweenPath::Facing(PathFacing facing, Vector3 direction, Quaternion& out) {
    if (facing == PathFacing::None || direction.sqrMagnitude() <= 0) return false;
    const Vector3 d = direction.normalized();
    switch (facing) {
        case PathFacing::Full3D: {
            // Yaw about y, then pitch about x, so the forward axis meets the direction.
            const float yaw = std::atan2(d.x, d.z) * FloatMath::Rad2Deg;
            // Rounding can leave d.y slightly beyond 1, where asin would give NaN. Straight up,
            // (0, 1, 0), gives a pitch of -90.
            const float pitch = -std::asin(FloatMath::Clamp(d.y, -1.0f, 1.0f)) * FloatMath::Rad2Deg;
            out = Quaternion::Euler(pitch, yaw, 0);
            return true;
        }
        case PathFacing::TopDown2D:
            if (d.x == 0 && d.y == 0) return false;
            // The up axis is the zero angle here: (0, 1) gives 0 and (1, 0) gives -90. The side
            // view below measures from the right axis instead.
            out = Quaternion::AngleAxis(std::atan2(-d.x, d.y) * FloatMath::Rad2Deg, Vector3::forward());
            return true;
        case PathFacing::SideScroller2D:
            if (d.x == 0 && d.y == 0) return false;
            out = Quaternion::AngleAxis(std::atan2(d.y, d.x) * FloatMath::Rad2Deg, Vector3::forward());
            return true;
        case PathFacing::None:
            break;
    }
    return false;
}

}  // namespace engine
