#pragma once
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

/// 2D geometry shared by input, camera, paths and battle. Angles are in degrees.
class LMath {
public:
    LMath() = delete;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    /// `fromZero`: the unsigned angle (0 to 180); else negative for a counter-clockwise turn.
    static float VectorAngle(Vector2 from, Vector2 to, bool fromZero);
    /// Positive for a counter-clockwise turn, negative otherwise (a half turn gives -180).
    static float CalcIncludedAngle2D(Vector2 from, Vector2 to);
    /// `CalcIncludedAngle2D` of the (x, z) pairs.
    static float CalcIncludedAngle3D(Vector3 from, Vector3 to);

    /// A weighted index drawn from the engine's random source; 0 when nothing matches.
    static int RandomWeightIndex(const std::vector<int>& prob);

    /// The quadratic Bezier point at `t`.
    static Vector3 BezierCurve(Vector3 P0, Vector3 P1, Vector3 P2, float t);
    /// `segmentNum` points at t = 1/n .. 1; the start point is not among them.
    static std::vector<Vector3> GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                              int segmentNum);

    /// True with the foot of the perpendicular when it falls on the segment past
    /// `linePt1`; otherwise false with the nearer end (`linePt2` on a tie).
    static bool ClosestPointOnLine(Vector2 linePt1, Vector2 linePt2, Vector2 point, Vector2& retPoint, float& d);
    /// Even-odd rule; an empty polygon holds nothing.
    static bool IsPointInPoly(Vector2 testPoint, std::span<const Vector2> poly);
    /// 0 when the three points are collinear; the sign tells the side.
    static float IsPointOnLine(Vector2 point, Vector2 start, Vector2 end);
    /// Exact tests on the normalised directions.
    static bool IsParallel(Vector3 line1, Vector3 line2);
    static bool IsVertical(Vector3 line1, Vector3 line2);
    /// The crossing of the infinite lines p1-p2 and p3-p4; false, zero and a warning
    /// when they are parallel.
    static bool CalcLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& result);

    /// World box of the object's meshes and those of its active descendants; the empty
    /// box for a missing or inactive object.
    static engine::Bounds CalcGamaObjectBoundsInWorld(const engine::SceneObject* go);
};
