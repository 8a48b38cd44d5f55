/*
 * Pins down the edges of each skill area with tables of named cases, most of them just on, just
 * inside or just outside a limit. Point shapes go through `Check`, so the unpacking of the values
 * is covered along with the geometry, while the box tests and the segment crossing are called
 * directly. The expected results assume a `PlayerWide` of 0, which the one test that changes it
 * puts back.
 */
#include "battle/skills/BattleSkillCheck.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector3;

constexpr Vector3 kRight{1, 0, 0};

// Counts counterclockwise from the x axis, the direction of `kRight`. The sine and cosine are
// taken in double and narrowed last, to keep a target at 45 degrees as close to the sector's edge
// as a float allows.
Vector3 AtDegrees(float degrees, float distance) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(std::cos(r) * distance), static_cast<float>(std::sin(r) * distance), 0};
}

TEST(BattleSkillCheck, PointShapes) {
    const struct {
        const char* name;
        SkillCheckTP shape;
        // In the order `Check` reads them: {5, 2} is 5 forward and 2 wide, so the sides lie 1 off
        // the middle line; {90, 5, 1} is the angle, then the maximum and then the minimum
        // distance.
        std::vector<float> values;
        // The direction need not be a unit vector. With (0,7,0) the target (0.5,4.9,0) is 4.9
        // along and 0.5 across, inside 5 and 1.
        Vector3 skill, target, direction;
        bool inside;
    } cases[] = {
        {"circle: on the radius", SkillCheckTP::Circle, {2}, {1, 1, 0}, {1, 3, 0}, kRight, true},
        {"circle: past it", SkillCheckTP::Circle, {2}, {1, 1, 0}, {1, 3.01f, 0}, kRight, false},
        {"circle: depth counts", SkillCheckTP::Circle, {2}, {0, 0, 0}, {0, 0, 2.5f}, kRight, false},
        {"rect: along 0", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {0, 0.5f, 0}, kRight, false},
        {"rect: far corner", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {5, -1, 0}, kRight, true},
        {"rect: past the far end", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {5.01f, 0, 0}, kRight, false},
        {"rect: past the side", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {3, 1.01f, 0}, kRight, false},
        {"rect: behind", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {-1, 0, 0}, kRight, false},
        {"rect: facing left", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {-4, 0.5f, 0}, {-3, 0, 0}, true},
        {"rect: an unnormalised direction", SkillCheckTP::Rect, {5, 2}, {0, 0, 0}, {0.5f, 4.9f, 0}, {0, 7, 0}, true},
        {"sector: 45 of 90", SkillCheckTP::Sector, {90, 5, 0}, {0, 0, 0}, AtDegrees(45, 3), kRight, true},
        {"sector: 46 of 90", SkillCheckTP::Sector, {90, 5, 0}, {0, 0, 0}, AtDegrees(46, 3), kRight, false},
        {"sector: below 45", SkillCheckTP::Sector, {90, 5, 0}, {0, 0, 0}, AtDegrees(-44, 3), kRight, true},
        {"sector: at max", SkillCheckTP::Sector, {90, 5, 1}, {0, 0, 0}, {5, 0, 0}, kRight, true},
        {"sector: at min", SkillCheckTP::Sector, {90, 5, 1}, {0, 0, 0}, {1, 0, 0}, kRight, true},
        {"sector: inside min", SkillCheckTP::Sector, {90, 5, 1}, {0, 0, 0}, {0.99f, 0, 0}, kRight, false},
        {"sector: centre, min 0", SkillCheckTP::Sector, {90, 5, 0}, {2, 2, 0}, {2, 2, 0}, kRight, true},
        {"sector: centre, min above 0", SkillCheckTP::Sector, {90, 5, 0.1f}, {2, 2, 0}, {2, 2, 0}, kRight, false},
        {"unknown shape", static_cast<SkillCheckTP>(3), {9, 9, 9}, {0, 0, 0}, {0, 0, 0}, kRight, false},
        {"too few values", SkillCheckTP::Sector, {90}, {0, 0, 0}, {1, 0, 0}, kRight, false},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, which would otherwise show only the shared
        // line below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleSkillCheck::Check(c.skill, c.target, c.direction, c.shape, c.values), c.inside);
    }
}

TEST(BattleSkillCheck, TheMarginWidensCirclesAndRectanglesOnly) {
    // This is static state seen by every later test in the process. The checks are EXPECT and not
    // ASSERT, so a failure still reaches the reset at the end.
    BattleSkillCheck::PlayerWide = 0.5f;
    // 2.4 fits within 2 + 0.5. Below, 5.4 ahead fits within 5.5 and 1.4 across within 1.5, but the
    // sector keeps its bare maximum of 5.
    EXPECT_TRUE(BattleSkillCheck::CircleCheck({0, 0, 0}, {2.4f, 0, 0}, 2));
    EXPECT_TRUE(BattleSkillCheck::RectCheck({0, 0, 0}, {5.4f, 1.4f, 0}, kRight, 5, 2));
    EXPECT_FALSE(BattleSkillCheck::SectorCheck({0, 0, 0}, {5.4f, 0, 0}, kRight, 90, 5, 0));
    BattleSkillCheck::PlayerWide = 0;
}

TEST(BattleSkillCheck, BoxAgainstRectangleTriesItsCorners) {
    const struct {
        const char* name;
        // Left, bottom, width and height. The skill area reaches from x 0 to 5 and from y -1 to 1,
        // and each of the first four boxes has just the named corner in it: {2, -3, 4, 3} has its
        // upper left at (2,0).
        Rect box;
        bool touches;
    } cases[] = {
        {"lower left inside", {4, -0.5f, 3, 3}, true},
        {"upper right inside", {-2, -2, 2.5f, 2.5f}, true},
        {"upper left inside", {2, -3, 4, 3}, true},
        {"lower right inside", {-1, 0.5f, 2, 3}, true},
        {"covers the rectangle, no corner in", {-1, -3, 10, 6}, false},
        {"beside it", {0, 2, 4, 1}, false},
        {"behind it", {-3, -0.5f, 2, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleSkillCheck::RectRectCheck(c.box, {0, 0, 0}, kRight, 5, 2), c.touches);
    }
}

TEST(BattleSkillCheck, BoxAgainstCircleMeasuresToWhereTheBoxIsLeft) {
    // The centre is (1,1), where the line to each skill position starts. From (4,1) it leaves the
    // box at (2,1), a distance of 2, so a radius of 1.9 falls short.
    const Rect box{0, 0, 2, 2};
    const struct {
        const char* name;
        Vector3 skill;
        // The radius of 100 in the last two rows shows that distance is not what fails: from
        // inside no side is crossed, and the line to (3,3) meets the sides only at their shared
        // corner, which is no strict crossing.
        float radius;
        bool touches;
    } cases[] = {
        {"left of the box, reaching its side", {-1, 1, 0}, 1, true},
        {"left of the box, short of it", {-1, 1, 0}, 0.9f, false},
        {"above, reaching the top", {1, 4, 0}, 2, true},
        {"right, short", {4, 1, 0}, 1.9f, false},
        {"below, reaching", {1, -0.5f, 0}, 0.5f, true},
        {"inside the box", {1.5f, 1.5f, 0}, 100, false},
        {"diagonal through the corner", {3, 3, 0}, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleSkillCheck::RectCircleCheck(box, c.skill, c.radius), c.touches);
    }
}

TEST(BattleSkillCheck, BoxAgainstRangeIsCoarse) {
    const Rect box{3, -1, 2, 2};  // centre (4, 0), half diagonal sqrt 2
    // The limit is 4 minus 1.414, about 2.586. The direction points away, the angle is 1 and the
    // minimum 99, yet the box passes, which shows that these three are not used.
    EXPECT_TRUE(BattleSkillCheck::RectSectorCheck(box, {0, 0, 0}, {-1, 0, 0}, 1, 4 - std::sqrt(2.0f) + 0.001f, 99));
    EXPECT_FALSE(BattleSkillCheck::RectSectorCheck(box, {0, 0, 0}, kRight, 360, 4 - std::sqrt(2.0f) - 0.01f, 0));
}

TEST(BattleSkillCheck, SegmentsCrossOnlyStrictly) {
    const struct {
        const char* name;
        Vector3 a, b, c, d;
        bool crosses;
        // Read only in rows that cross; the others leave it at its default.
        Vector3 at;
    } cases[] = {
        {"an X", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true, {1, 1, 0}},
        {"off centre", {0, 0, 0}, {4, 0, 0}, {1, -1, 0}, {1, 3, 0}, true, {1, 0, 0}},
        {"a shared end point", {0, 0, 0}, {2, 2, 0}, {2, 2, 0}, {3, 0, 0}, false, {}},
        {"a T touching", {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 3, 0}, false, {}},
        {"collinear, overlapping", {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {5, 0, 0}, false, {}},
        {"parallel", {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, false, {}},
        {"apart", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 5, 0}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a value that no row expects, so a crossing that failed to write its point
        // cannot pass by chance.
        Vector3 at{-7, -7, -7};
        EXPECT_EQ(BattleSkillCheck::SegmentsInterPoint(c.a, c.b, c.c, c.d, at), c.crosses);
        if (c.crosses) {
            EXPECT_FLOAT_EQ(at.x, c.at.x);
            EXPECT_FLOAT_EQ(at.y, c.at.y);
        }
    }
    // 14 - 15 = -1; the equal depths of 9 must not enter the result.
    EXPECT_FLOAT_EQ(BattleSkillCheck::Cross({2, 3, 9}, {5, 7, 9}), 2 * 7 - 3 * 5);
}

}  // namespace
