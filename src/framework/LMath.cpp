/*
 * Computes angles, curves, hit tests, weighted draws and world boxes without keeping any state of
 * its own. The signed angles take their size from the engine's unsigned angle and their sign from
 * a cross product, which also decides where two lines meet. The nearest-point search uses such an
 * angle to turn the segment onto the x axis. World boxes are built by recursion over the object
 * tree.
 */
#include "framework/LMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/MeshHolder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SkinnedMesh.h"
#include "engine/math/FloatMath.h"
#include "engine/math/Random.h"

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

namespace {
// Positive when `b` lies counter-clockwise of `a`, zero when they are parallel or one has no
// length: (1, 0) and (0, 1) give 1.
float CrossZ(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Positive degrees turn counter-clockwise: (1, 0) by 90 gives (0, 1).
Vector2 Rotated(Vector2 v, float degrees) {
    const float r = degrees * engine::FloatMath::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// The object's own box in world space (a point at its frame's origin when it has no mesh).
Bounds OwnWorldBounds(const engine::SceneObject& go) {
    const engine::Transform* frame = go.transform();
    Bounds local;
    if (auto* filter = go.GetComponent<engine::MeshHolder>(); filter && filter->sharedMesh()) {
        // This writes to the mesh, which other holders may share, so that the box fits its present
        // vertices.
        filter->sharedMesh()->RecalculateBounds();
        local = filter->sharedMesh()->bounds();
    } else if (auto* skinned = go.GetComponent<engine::SkinnedMesh>(); skinned && skinned->rootBone()) {
        local = skinned->localBounds();
        frame = skinned->rootBone();
    }
    const engine::Matrix4x4 toWorld = frame->WorldMatrix();
    Bounds world;
    // The three bits of `corner` pick the signs: 5 is binary 101 and gives +x, -y, +z. All eight
    // are needed, since after a rotation any of them can be the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 e = local.extents;
        const Vector3 p = toWorld.MultiplyPoint3x4(
            local.center + Vector3{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y, corner & 4 ? e.z : -e.z});
        // The first corner starts the box; growing a default box instead would pull in the world
        // origin.
        if (corner == 0) world = Bounds{p, Vector3::zero()};
        else world.Encapsulate(p);
    }
    return world;
}

// An active child without a mesh still adds the point at its origin, so empty helper objects can
// widen the box.
Bounds TreeBounds(const engine::SceneObject& go) {
    Bounds box = OwnWorldBounds(go);
    for (const engine::Transform* child : go.transform()->children()) {
        const engine::SceneObject* c = child->gameObject();
        // An inactive child draws nothing; its empty box would drag ours to the origin.
        if (c && c->IsActiveInTree() && !c->IsPendingDestroy()) box.Encapsulate(TreeBounds(*c));
    }
    return box;
}
}  // namespace

float LMath::VectorAngle(Vector2 from, Vector2 to, bool fromZero) {
    const float angle = Vector2::Angle(from, to);
    if (fromZero) return angle;
    // The sign is the reverse of `CalcIncludedAngle2D`, and a half turn gives +180 here because
    // its cross product is 0.
    return CrossZ(from, to) > 0 ? -angle : angle;
}

float LMath::CalcIncludedAngle2D(Vector2 from, Vector2 to) {
    const float angle = Vector2::Angle(from, to);
    return CrossZ(from, to) > 0 ? angle : -angle;
}

float LMath::CalcIncludedAngle3D(Vector3 from, Vector3 to) {
    return CalcIncludedAngle2D({from.x, from.z}, {to.x, to.z});
}

int LMath::RandomWeightIndex(const std::vector<int>& prob) {
    std::int64_t sum = 0;
    for (int w : prob) sum += w;
    // The sum is 64 bits wide, so the product cannot overflow before it is cut to the int range.
    // Weight sums above 2,147,483 reach that cap, and the last indices then lose part of their
    // share.
    const std::int64_t scaled = std::clamp<std::int64_t>(sum * 1000, 0, std::numeric_limits<int>::max());
    const std::int64_t r = engine::Random::Range(0, static_cast<int>(scaled));
    std::int64_t c = 0;
    for (std::size_t i = 0; i < prob.size(); ++i) {
        const std::int64_t w = prob[i];
        if (w == 0) continue;
        // Each weight owns a stretch of the scaled range. For {0, 1, 3}, draws from 0 to 999 give
        // index 1 and draws from 1000 to 3999 give index 2.
        if (c * 1000 <= r && r < (c + w) * 1000) return static_cast<int>(i);
        c += w;
    }
    return 0;
}

Vector3 LMath::BezierCurve(Vector3 P0, Vector3 P1, Vector3 P2, float t) {
    const float u = 1 - t;
    return P0 * (u * u) + P1 * (2 * u * t) + P2 * (t * t);
}

std::vector<Vector3> LMath::GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                          int segmentNum) {
    std::vector<Vector3> points;
    // The last step has t = n / n = 1 exactly, so the curve ends on `endPoint` without rounding. A
    // count of zero or less gives an empty list.
    for (int i = 1; i <= segmentNum; ++i)
        points.push_back(BezierCurve(startPoint, controlPoint, endPoint,
                                     static_cast<float>(i) / static_cast<float>(segmentNum)));
    return points;
}

bool LMath::ClosestPointOnLine(Vector2 linePt1, Vector2 linePt2, Vector2 point, Vector2& retPoint, float& d) {
    // Frame at linePt1 with its x axis along the segment.
    const float angle = CalcIncludedAngle2D({1, 0}, linePt2 - linePt1);
    const Vector2 local = Rotated(point - linePt1, -angle);
    const Vector2 localEnd = Rotated(linePt2 - linePt1, -angle);
    // For the segment (1,1) to (3,3) and the point (3,1), local is about (1.41, -1.41) and the end
    // is at x 2.83: the distance is 1.41 and the foot turns back to (2, 2). A segment of no length
    // fails this test and falls through to its ends.
    if (local.x > 0 && local.x <= localEnd.x) {
        d = std::fabs(local.y);
        retPoint = Rotated({local.x, 0}, angle) + linePt1;
        return true;
    }
    const float d1 = Vector2::Distance(point, linePt1);
    const float d2 = Vector2::Distance(point, linePt2);
    d = std::min(d1, d2);
    retPoint = d1 < d2 ? linePt1 : linePt2;
    return false;
}

bool LMath::IsPointInPoly(Vector2 testPoint, std::span<const Vector2> poly) {
    bool inside = false;
    // For an empty polygon `j` wraps around, but the loop body never runs and it is not used.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // Counts an edge only when its ends lie on different sides of the point's height. That
        // skips horizontal edges, so the division below never has a zero divisor, and a shared
        // corner is not counted twice.
        if ((a.y > testPoint.y) != (b.y > testPoint.y)) {
            const float crossX = a.x + (a.y - testPoint.y) * (b.x - a.x) / (a.y - b.y);
            if (testPoint.x > crossX) inside = !inside;
        }
    }
    return inside;
}

float LMath::IsPointOnLine(Vector2 point, Vector2 start, Vector2 end) {
    // Twice the signed area of the triangle, positive when the point is left of the way from
    // `start` to `end`.
    return (start.x - point.x) * (end.y - point.y) - (start.y - point.y) * (end.x - point.x);
}

bool LMath::IsParallel(Vector3 line1, Vector3 line2) {
    return std::fabs(Vector3::Dot(line1.normalized(), line2.normalized())) == 1.0f;
}

bool LMath::IsVertical(Vector3 line1, Vector3 line2) {
    return Vector3::Dot(line1.normalized(), line2.normalized()) == 0.0f;
}

bool LMath::CalcLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& result) {
    const Vector2 d1 = p2 - p1, d2 = p4 - p3;
    const float denom = CrossZ(d1, d2);
    // A zero determinant is parallel too, even when rounding kept the dot product off 1.
    if (IsParallel(Vector3(d1), Vector3(d2)) || denom == 0.0f) {
        result = Vector2::zero();
        engine::Console::LogWarning("CalcLineIntersection 两条直线平行，无交点");
        return false;
    }
    // For (0,0)-(1,1) and (0,4)-(1,3) the determinant is -2 and the upper product -4, so the
    // crossing is 2 steps of `d1` from `p1`, at (2, 2).
    result = p1 + d1 * (CrossZ(p3 - p1, d2) / denom);
    return true;
}

Bounds LMath::CalcGamaObjectBoundsInWorld(const engine::SceneObject* go) {
    if (!go || !go->IsActiveInTree()) return Bounds{};
    return TreeBounds(*go);
}
