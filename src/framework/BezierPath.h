#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

enum class BezierTP { Quadratic = 0, Cubic = 1 };

/// Samples a chain of quadratic or cubic Bezier segments into points. Every call clears
/// and refills the one shared list and hands it back, so a caller copies the points out
/// before the next call. Main thread only.
class BezierPath {
public:
    using Vector3 = engine::Vector3;
    BezierPath() = delete;

    static std::vector<Vector3> pathPoints;
    /// Segment count and sample budget of the last call.
    static int segments;
    static int pointCount;

    /// The array form: a budget of `aPointCount` - 1, so three quadratic control points
    /// give `aPointCount` + 1 points. An empty input throws `std::out_of_range`.
    static std::vector<Vector3>& GetBezierPathPoints(std::span<const Vector3> aControlPoints, BezierTP aType,
                                                     int aPointCount);
    /// The list form: a budget of `aPointCount`.
    static std::vector<Vector3>& GetBezierPathPoints(const std::vector<Vector3>& aControlPoints, BezierTP aType,
                                                     int aPointCount);
    static void DeletePath();

    static Vector3 CubicBezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 QuadraticBezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, float t);

private:
    static void CubicCurve(std::span<const Vector3> controlPoints);
    static void QuadraticCurve(std::span<const Vector3> controlPoints);
    static std::vector<Vector3>& Sample(std::span<const Vector3> controlPoints, BezierTP type, int budget);
};
