/*
 * Checks path geometry both directly, through TweenPath, and as movement, through Tweens::Path and
 * the engine loop. The loop tests create an object, start a tween of one second, advance time with
 * Loop::Step and read the transform back. Rotation tweens are checked here too, by where an axis
 * of the object ends up. Expected values are worked out by hand from lengths and angles, so most
 * tests set a linear ease to keep time and progress equal.
 */
#include "engine/anim/TweenPath.h"

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class PathTweenTest : public testing::EngineTest {};

float Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

// A step of 1/64 is exact in binary, so 64 of them add up to exactly one second and completion
// must fall on the last frame, not one earlier or later.
TEST_F(PathTweenTest, EveryKindPassesThroughItsPointsAndLandsOnTheLastInTime) {
    const std::vector<Vector3> points{{0, 0, 0}, {3, 2, 0}, {6, 0, 0}};
    for (PathKind kind : {PathKind::Linear, PathKind::CatmullRom, PathKind::CubicBezier}) {
        SceneObject* o = SceneObject::Create("o");
        int completes = 0;
        auto t = Tweens::Path(o->transform(), points, 1.0f, kind, PathFacing::None);
        t->SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        float closestToMiddle = 100;
        for (int i = 0; i < 64; ++i) {
            Loop::Step(1.0 / 64);
            // The straight path is about 7.2 long, so a frame covers about 0.11 and some frame
            // must come within 0.1 of the middle point if the curve passes through it.
            closestToMiddle = std::min(closestToMiddle, Near(o->transform()->position(), points[1]));
            if (i < 63) {
                EXPECT_EQ(completes, 0) << static_cast<int>(kind) << " frame " << i;
            }
        }
        EXPECT_LT(closestToMiddle, 0.1f) << static_cast<int>(kind);
        EXPECT_EQ(o->transform()->position(), points[2]) << static_cast<int>(kind);
        EXPECT_EQ(completes, 1) << static_cast<int>(kind);
    }
}

// The legs are 3 and 4 long, so the corner sits at 3/7 of the way, not at half as it would if each
// segment took equal time. The custom ease then turns half the time into a quarter of the length.
TEST_F(PathTweenTest, ProgressFollowsArcLengthAndTheEaseCurve) {
    TweenPath line({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathKind::Linear, 10);
    EXPECT_FLOAT_EQ(line.length(), 7);
    EXPECT_LT(Near(line.At(0.5f), {3, 0.5f, 0}), 1e-4f);  // 3.5 of 7 is past the corner
    EXPECT_LT(Near(line.At(3.0f / 7.0f), {3, 0, 0}), 1e-4f);

    SceneObject* o = SceneObject::Create("o");
    auto t = Tweens::Path(o->transform(), {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 1.0f, PathKind::Linear, PathFacing::None);
    t->SetEase([](float p) { return p * p; });
    Loop::Step(0.5);
    EXPECT_LT(Near(o->transform()->position(), {1.75f, 0, 0}), 1e-4f);  // 0.25 of 7
}

// The direction is 45 degrees up in the xy plane. Full3D reaches it with yaw 90 and pitch -45,
// TopDown2D with -45 about z and SideScroller2D with +45, so swapping two modes would fail.
TEST_F(PathTweenTest, FacingModesTurnTheNamedAxisAlongThePath) {
    const Vector3 dir = Vector3(1, 1, 0).normalized();
    struct Case {
        PathFacing facing;
        Vector3 (*axis)(const Transform&);
        bool turns;
    } cases[] = {
        {PathFacing::None, [](const Transform& t) { return t.up(); }, false},
        {PathFacing::Full3D, [](const Transform& t) { return t.forward(); }, true},
        {PathFacing::TopDown2D, [](const Transform& t) { return t.up(); }, true},
        {PathFacing::SideScroller2D, [](const Transform& t) { return t.right(); }, true},
    };
    for (const Case& c : cases) {
        Quaternion q;
        ASSERT_EQ(TweenPath::Facing(c.facing, dir, q), c.turns) << static_cast<int>(c.facing);
        // Without a facing, q is never written by Facing, so there is no rotation to check.
        if (!c.turns) continue;
        SceneObject* o = SceneObject::Create("o");
        o->transform()->SetRotation(q);
        EXPECT_LT(Near(c.axis(*o->transform()), dir), 1e-5f) << static_cast<int>(c.facing);
    }
}

// Half a second at full speed gives x = 5. At half speed the next half second adds 0.25 of
// progress, giving 7.5, and the last one adds the remaining 0.25. Applying the new scale to the
// time already run would make x jump back.
TEST_F(PathTweenTest, TimeScaleChangedWhileRunningSlowsTheRestOnly) {
    SceneObject* o = SceneObject::Create("o");
    auto t = Tweens::Path(o->transform(), {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 1.0f, PathKind::Linear, PathFacing::None);
    t->SetEase(Ease::Linear);
    Loop::Step(0.5);
    EXPECT_NEAR(o->transform()->position().x, 5, 1e-4);
    t->SetTimeScale(0.5f);
    Loop::Step(0.5);
    EXPECT_NEAR(o->transform()->position().x, 7.5f, 1e-4);
    EXPECT_TRUE(t->IsPlaying());
    Loop::Step(0.5);
    EXPECT_EQ(o->transform()->position(), Vector3(10, 0, 0));
}

// The two additive rows run the whole second and differ only in multiplication order. After the
// quarter turn about y the up axis is still y; a turn about the parent's x takes it to z, while a
// turn about the object's own x takes it to the parent's x.
TEST_F(PathTweenTest, RotateModes) {
    struct Case {
        const char* what;
        Vector3 start, angles;
        RotateMode mode;
        float at;          // seconds into a 1 s turn
        Vector3 up;        // the up axis then
    } cases[] = {
        // From 10 degrees about z to 350: the short way passes 0, the full way 180.
        {"shortest", {0, 0, 10}, {0, 0, 350}, RotateMode::Shortest, 0.5f, {0, 1, 0}},
        {"full angles", {0, 0, 10}, {0, 0, 350}, RotateMode::FullAngles, 0.5f, {0, -1, 0}},
        // A quarter turn about y first: x of the parent or x of the object itself.
        {"parent axes", {0, 90, 0}, {90, 0, 0}, RotateMode::AddParentAxes, 1, {0, 0, 1}},
        {"own axes", {0, 90, 0}, {90, 0, 0}, RotateMode::AddLocalAxes, 1, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SceneObject* o = SceneObject::Create("o");
        o->transform()->SetLocalEulerAngles(c.start);
        Tweens::LocalRotate(o->transform(), c.angles, 1.0f, c.mode)->SetEase(Ease::Linear);
        // The start rotation is read when the tween starts, inside this step, so the angles set
        // above are what it begins from.
        Loop::Step(c.at);
        EXPECT_LT(Near(o->transform()->up(), c.up), 1e-4f) << c.what;
    }
}

}  // namespace
}  // namespace engine
