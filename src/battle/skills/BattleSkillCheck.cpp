/*
 * Decides whether points and boxes lie in a skill's area, using plain vector arithmetic without
 * physics queries. `Check` picks the point test for a shape and unpacks its values. The box tests
 * reduce to simpler ones: the rectangle tries the box's corners, the circle finds where the box is
 * left and measures to that point, and the sector compares distances only. The one piece of shared
 * state is `PlayerWide`, which the circle and rectangle point tests read on every call.
 */
#include "battle/skills/BattleSkillCheck.h"

#include <array>
#include <cmath>

using engine::Vector3;

namespace {

/// Degrees between two directions, 0 when either has no length; in double precision so
/// that a target on the sector's edge is not lost to rounding.
double OffAngle(Vector3 a, Vector3 b) {
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return 0;
    const Vector3 c = Vector3::Cross(a, b);
    // Cross length and dot product both grow with the two lengths, so `atan2` needs no normalised
    // input. The result runs from 0 to 180 and is the same on either side: (1,0,0) and (1,1,0)
    // give cross 1, dot 1 and 45 degrees.
    const double cross = std::sqrt(double(c.x) * c.x + double(c.y) * c.y + double(c.z) * c.z);
    const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    return std::atan2(cross, dot) * 180.0 / 3.14159265358979323846;
}

}  // namespace

bool BattleSkillCheck::CircleCheck(Vector3 aSkillPostion, Vector3 aTargetPosition, float aRadius) {
    return Vector3::Distance(aSkillPostion, aTargetPosition) <= PlayerWide + aRadius;
}

bool BattleSkillCheck::RectCheck(Vector3 aSkillPostion, Vector3 aTargetPosition, Vector3 aDirec, float forwardDistance,
                                 float rightDistance) {
    // The direction may have any length but should lie in the x-y plane: the dot product of
    // `aDirec` with the unnormalised right vector is z squared, so the axes are perpendicular only
    // when z is 0.
    const Vector3 forward = aDirec.normalized();
    // Rotated by -90 degrees about the depth axis: right of the direction.
    const Vector3 right = Vector3{aDirec.y, -aDirec.x, aDirec.z}.normalized();
    const Vector3 d = aTargetPosition - aSkillPostion;
    const float along = Vector3::Dot(d, forward);
    const float across = Vector3::Dot(d, right);
    // The margin lengthens the far end and widens both sides but does not move the near edge. With
    // forward 5, width 2 and no margin, a target passes up to 5 ahead and 1 to either side.
    return along > 0 && along <= PlayerWide + forwardDistance && std::abs(across) <= rightDistance * 0.5f + PlayerWide;
}

bool BattleSkillCheck::SectorCheck(Vector3 aSkillPostion, Vector3 aTargetPosition, Vector3 aDirec, float angle,
                                   float maxDistance, float minDistance) {
    const Vector3 v = aTargetPosition - aSkillPostion;
    // An angle of 90 allows 45 to each side. A target exactly on the skill position counts as 0
    // degrees off, so only the minimum distance can exclude it.
    if (OffAngle(aDirec, v) > angle * 0.5) return false;
    const float distance = v.magnitude();
    return distance >= minDistance && distance <= maxDistance;
}

bool BattleSkillCheck::Check(Vector3 aSkillPosition, Vector3 aAtackedPosition, Vector3 aDirec, SkillCheckTP aType,
                             const std::vector<float>& aPram) {
    // Each size test stands before the indexing and short-circuits it, so a short list is never
    // read past its end; surplus values are ignored.
    switch (aType) {
        case SkillCheckTP::Circle:
            return !aPram.empty() && CircleCheck(aSkillPosition, aAtackedPosition, aPram[0]);
        case SkillCheckTP::Sector:
            return aPram.size() >= 3 &&
                   SectorCheck(aSkillPosition, aAtackedPosition, aDirec, aPram[0], aPram[1], aPram[2]);
        case SkillCheckTP::Rect:
            return aPram.size() >= 2 && RectCheck(aSkillPosition, aAtackedPosition, aDirec, aPram[0], aPram[1]);
    }
    return false;
}

bool BattleSkillCheck::RectSectorCheck(const engine::Rect& rect, Vector3 aSkillPostion, Vector3, float, float maxDistance,
                                       float) {
    const engine::Vector2 centre = rect.center();
    // Treats the box as the circle around it, which may accept a box that is slightly too far but
    // does not drop one that reaches into the range. Direction, angle and minimum distance play no
    // part.
    const float halfDiagonal = engine::Vector2::Distance({rect.xMin(), rect.yMin()}, centre);
    return engine::Vector2::Distance(centre, {aSkillPostion.x, aSkillPostion.y}) <= maxDistance + halfDiagonal;
}

bool BattleSkillCheck::RectRectCheck(const engine::Rect& rect, Vector3 aSkillPostion, Vector3 aDirec,
                                     float forwardDistance, float rightDistance) {
    const std::array<Vector3, 4> corners{Vector3{rect.xMin(), rect.yMin(), 0}, Vector3{rect.xMax(), rect.yMax(), 0},
                                         Vector3{rect.xMin(), rect.yMax(), 0}, Vector3{rect.xMax(), rect.yMin(), 0}};
    for (const Vector3& corner : corners)
        if (RectCheck(aSkillPostion, corner, aDirec, forwardDistance, rightDistance)) return true;
    return false;
}

bool BattleSkillCheck::RectCircleCheck(const engine::Rect& rect, Vector3 aSkillPostion, float aRadius) {
    const Vector3 centre{rect.center().x, rect.center().y, 0};
    const std::array<std::array<Vector3, 2>, 4> sides{{
        {Vector3{rect.xMin(), rect.yMin(), 0}, Vector3{rect.xMin(), rect.yMax(), 0}},  // left
        {Vector3{rect.xMax(), rect.yMax(), 0}, Vector3{rect.xMin(), rect.yMax(), 0}},  // top
        {Vector3{rect.xMax(), rect.yMax(), 0}, Vector3{rect.xMax(), rect.yMin(), 0}},  // right
        {Vector3{rect.xMin(), rect.yMin(), 0}, Vector3{rect.xMax(), rect.yMin(), 0}},  // bottom
    }};
    for (const auto& side : sides) {
        Vector3 crossing;
        // A straight line from the centre leaves a box once, so the first crossing settles the
        // answer. For a box from (0,0) to (2,2) and a skill at (-1,1) it is (0,1), at distance 1.
        if (SegmentsInterPoint(side[0], side[1], centre, aSkillPostion, crossing))
            return CircleCheck(aSkillPostion, Vector3{crossing.x, crossing.y, 0}, aRadius);
    }
    return false;
}

bool BattleSkillCheck::SegmentsInterPoint(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& IntrPos) {
    // A negative product puts c and d on opposite sides of the line ab; zero means one of them
    // lies on it. The next line asks the same of a and b against cd.
    if (Cross(b - a, c - a) * Cross(b - a, d - a) >= 0) return false;
    if (Cross(d - c, a - c) * Cross(d - c, b - c) >= 0) return false;
    // The divisor is not zero here, as parallel segments have already failed the side tests. For a
    // (0,0), b (4,0), c (1,-1), d (1,3), t is 4 / 16 = 0.25 and x is 1. `IntrPos.z` is left as it
    // was, and so is all of `IntrPos` on a false return.
    const float t = Cross(c - a, d - c) / Cross(b - a, d - c);
    IntrPos.x = a.x + t * (b.x - a.x);
    IntrPos.y = a.y + t * (b.y - a.y);
    return true;
}

float BattleSkillCheck::Cross(Vector3 a, Vector3 b) { return a.x * b.y - a.y * b.x; }
