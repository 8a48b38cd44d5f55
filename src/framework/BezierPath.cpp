/*
 * Turns a chain of control points into a list of curve points held in static storage. Both public
 * forms differ only in the sample budget they pass to `Sample`, which clears the old result,
 * stores the budget and picks the curve type. `SampleChain` then splits the budget over the
 * segments and appends the points, calling back into the cubic or quadratic formula for each one.
 */
#include "framework/BezierPath.h"

#include <stdexcept>

using engine::Vector3;

std::vector<Vector3> BezierPath::pathPoints;
int BezierPath::segments = 0;
int BezierPath::pointCount = 0;

namespace {

/// Walks the chain in steps of `step` control points; `at` gives a segment's point at t.
template <class At>
void SampleChain(std::span<const Vector3> cps, int step, int budget, int& segments, std::vector<Vector3>& out, At at) {
    const int n = static_cast<int>(cps.size());
    segments = n / step;
    // Integer division drops the remainder: a budget of 5 over 2 segments gives 2 samples each.
    // The guard avoids dividing by zero when there are fewer points than `step`.
    const int perSegment = segments > 0 ? budget / segments : 0;
    // `i < n - step` ensures that `p[step]` exists in the callback. Five quadratic points run i =
    // 0 and 2; six cubic points run only i = 0, although `segments` is 2.
    for (int i = 0; i < n - step; i += step) {
        if (i == 0) out.push_back(at(cps.subspan(0), 0.0f));
        // The segment's end is the next one's start, so t = 1 is left out.
        for (int j = 0; j < perSegment; ++j)
            out.push_back(at(cps.subspan(static_cast<std::size_t>(i)), static_cast<float>(j) * (1.0f / perSegment)));
    }
    // Checked after the loop, which does not run for empty input, so the list is still empty when
    // this throws.
    if (cps.empty()) throw std::out_of_range("aControlPoints is empty");
    out.push_back(cps[cps.size() - 1]);
}

}  // namespace

std::vector<Vector3>& BezierPath::GetBezierPathPoints(std::span<const Vector3> aControlPoints, BezierTP aType,
                                                      int aPointCount) {
    return Sample(aControlPoints, aType, aPointCount - 1);
}

std::vector<Vector3>& BezierPath::GetBezierPathPoints(const std::vector<Vector3>& aControlPoints, BezierTP aType,
                                                      int aPointCount) {
    return Sample(aControlPoints, aType, aPointCount);
}

std::vector<Vector3>& BezierPath::Sample(std::span<const Vector3> controlPoints, BezierTP type, int budget) {
    // Must come before the budget is stored, because it also zeroes `pointCount`.
    DeletePath();
    pointCount = budget;
    if (type == BezierTP::Cubic)
        CubicCurve(controlPoints);
    else
        QuadraticCurve(controlPoints);
    return pathPoints;
}

void BezierPath::DeletePath() {
    pointCount = 0;
    pathPoints.clear();
}

void BezierPath::CubicCurve(std::span<const Vector3> controlPoints) {
    SampleChain(controlPoints, 3, pointCount, segments, pathPoints, [](std::span<const Vector3> p, float t) {
        return CubicBezierPathCalculation(p[0], p[1], p[2], p[3], t);
    });
}

void BezierPath::QuadraticCurve(std::span<const Vector3> controlPoints) {
    SampleChain(controlPoints, 2, pointCount, segments, pathPoints, [](std::span<const Vector3> p, float t) {
        return QuadraticBezierPathCalculation(p[0], p[1], p[2], t);
    });
}

Vector3 BezierPath::CubicBezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierPath::QuadraticBezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}
