/*
 * Checks the geometry helpers against small cases worked out by hand, mostly as tables run in a
 * loop with a trace that names the failing row. Results that went through rounding are compared
 * with a tolerance; values the code must hit exactly are compared with equality. The engine
 * fixture supplies the captured log, the random source and the scene objects that some of the
 * tests need.
 */
#include "framework/LMath.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>

#include "engine/core/MeshHolder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SkinnedMesh.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

class LMathTest : public engine::testing::EngineTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The two signed functions mirror each other. On a half turn the cross product is 0, so the sign
// comes from the fallback branch: -180 for one and +180 for the other.
TEST_F(LMathTest, AnglesCarryTheTurnsSign) {
    struct Case {
        Vector2 to;
        float included, signedAngle;
    };
    const Case cases[] = {
        {{0, 1}, 90, -90},
        {{0, -1}, -90, 90},
        {{-1, 0}, -180, 180},
        {{1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        EXPECT_NEAR(LMath::CalcIncludedAngle2D({1, 0}, c.to), c.included, 1e-3f);
        EXPECT_NEAR(LMath::VectorAngle({1, 0}, c.to, false), c.signedAngle, 1e-3f);
        EXPECT_NEAR(LMath::VectorAngle({1, 0}, c.to, true), std::fabs(c.included), 1e-3f);
    }
    // A vector without length has no direction, and the angle must come out as 0 and not as NaN.
    EXPECT_EQ(LMath::CalcIncludedAngle2D({0, 0}, {1, 0}), 0.0f);
    EXPECT_NEAR(LMath::CalcIncludedAngle3D({1, 5, 0}, {0, -2, 1}), 90, 1e-3f) << "uses x and z";
}

TEST_F(LMathTest, BezierListStartsAfterTheStartAndEndsOnTheEnd) {
    const Vector3 start{0, 0, 0}, control{1, 2, 0}, end{4, 0, 1};
    auto points = LMath::GetBeizerList(start, control, end, 10);
    ASSERT_EQ(points.size(), 10u);
    ExpectNear(points.front(), LMath::BezierCurve(start, control, end, 0.1f));
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25: x is 0.5 * 1 + 0.25 * 4 = 1.5, y is 0.5 * 2 =
    // 1 and z is 0.25 * 1.
    ExpectNear(LMath::BezierCurve(start, control, end, 0.5f), {1.5f, 1.0f, 0.25f});
    // Exact equality is right here: at t = 1 the weights of the other two points are zero.
    EXPECT_EQ(points.back().x, end.x);
    EXPECT_EQ(points.back().y, end.y);
    EXPECT_EQ(points.back().z, end.z);
    EXPECT_TRUE(LMath::GetBeizerList(start, control, end, 0).empty());
}

TEST_F(LMathTest, ClosestPointOnLine) {
    struct Case {
        Vector2 a, b, p;
        bool onSegment;
        Vector2 closest;
        float d;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, 1}, true, {1, 0}, 1},
        {{1, 1}, {3, 3}, {3, 1}, true, {2, 2}, std::sqrt(2.0f)},
        {{0, 0}, {2, 0}, {3, 1}, false, {2, 0}, std::sqrt(2.0f)},    // beyond linePt2
        {{0, 0}, {2, 0}, {-1, -1}, false, {0, 0}, std::sqrt(2.0f)},  // before linePt1
        {{0, 0}, {0, -2}, {1, -1}, true, {0, -1}, 1},
        {{0, 0}, {2, 0}, {1, 5}, true, {1, 0}, 5},  // midway: neither end is nearer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        Vector2 ret;
        // A distance is never negative, so a call that failed to set `d` would be caught.
        float d = -1;
        EXPECT_EQ(LMath::ClosestPointOnLine(c.a, c.b, c.p, ret, d), c.onSegment);
        EXPECT_NEAR(ret.x, c.closest.x, 1e-4f);
        EXPECT_NEAR(ret.y, c.closest.y, 1e-4f);
        EXPECT_NEAR(d, c.d, 1e-4f);
    }
}

TEST_F(LMathTest, PointInPolyAndSideOfLine) {
    const Vector2 square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // A concave outline with its dent reaching down to (2, 1). Left of (2, 3) lie two edges, at x
    // 0 and 0.67, so the point is outside. Left of (3, 2) lie three, at 0, 1.33 and 2.67, so it is
    // inside.
    const Vector2 notch[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(LMath::IsPointInPoly({2, 2}, square));
    EXPECT_FALSE(LMath::IsPointInPoly({5, 2}, square));
    EXPECT_FALSE(LMath::IsPointInPoly({2, 3}, notch));
    EXPECT_TRUE(LMath::IsPointInPoly({3, 2}, notch));
    EXPECT_FALSE(LMath::IsPointInPoly({1, 1}, std::span<const Vector2>()));

    const float on = LMath::IsPointOnLine({1, 1}, {0, 0}, {2, 2});
    static_assert(std::is_same_v<decltype(LMath::IsPointOnLine({}, {}, {})), float>);
    EXPECT_EQ(on, 0.0f);
    // The two values are 2 and -2; the test fixes only that they differ in sign, not which side is
    // positive.
    EXPECT_LT(LMath::IsPointOnLine({0, 1}, {0, 0}, {2, 2}) * LMath::IsPointOnLine({1, 0}, {0, 0}, {2, 2}), 0)
        << "opposite sides give opposite signs";
}

// A tilt of 0.001 already fails both tests, so callers with computed directions cannot count on a
// tolerance.
TEST_F(LMathTest, ParallelAndVerticalAreExact) {
    EXPECT_TRUE(LMath::IsParallel({1, 0, 0}, {-3, 0, 0}));
    EXPECT_FALSE(LMath::IsParallel({1, 0, 0}, {1, 0.001f, 0}));
    EXPECT_TRUE(LMath::IsVertical({1, 0, 0}, {0, 2, 0}));
    EXPECT_FALSE(LMath::IsVertical({1, 0, 0}, {0.001f, 2, 0}));
}

TEST_F(LMathTest, LineIntersectionCrossesInfiniteLinesAndRefusesParallelOnes) {
    // A value no case produces; the refused cases reset it to show that the function itself writes
    // the zero.
    Vector2 at{9, 9};
    EXPECT_TRUE(LMath::CalcLineIntersection({0, 0}, {1, 1}, {0, 4}, {1, 3}, at));
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.y, 2, 1e-4f);
    EXPECT_FALSE(Logged("平行"));

    struct Case {
        Vector2 p1, p2, p3, p4;
    };
    const Case parallel[] = {
        {{0, 0}, {1, 0}, {0, 1}, {5, 1}},
        {{0, 0}, {1, 3}, {2, 0}, {3, 3}},  // the dot product of the directions may round off 1
        {{1, 1}, {1, 1}, {0, 0}, {0, 1}},  // a line of no length
    };
    for (const Case& c : parallel) {
        at = {9, 9};
        // Cleared for each row, so the single warning counted below belongs to this call.
        engine::Console::ClearLines();
        EXPECT_FALSE(LMath::CalcLineIntersection(c.p1, c.p2, c.p3, c.p4, at));
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(at.y, 0.0f);
        auto lines = LinesWith("CalcLineIntersection 两条直线平行，无交点");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].type, engine::LogType::Warning);
    }
}

TEST_F(LMathTest, RandomWeightIndexUsesTheEngineSourceAndFallsBackToZero) {
    EXPECT_EQ(LMath::RandomWeightIndex({}), 0);
    EXPECT_EQ(LMath::RandomWeightIndex({0, 0}), 0);
    std::map<int, int> counts;
    // Index 2 holds 3 of the 4 weight units, hence 0.75. With 4000 draws the standard deviation is
    // about 0.007, so the tolerance of 0.03 leaves wide room for chance.
    for (int i = 0; i < 4000; ++i) ++counts[LMath::RandomWeightIndex({0, 1, 3})];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);

    // Each run seeds the engine's source anew. Equal picks show that the draw depends on that
    // source alone, so a seeded game can be repeated.
    auto run = [] {
        engine::Random::InitState(11);
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i) picks.push_back(LMath::RandomWeightIndex({1, 1, 1}));
        return picks;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(LMathTest, WorldBoundsOfAnObjectTree) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, 1, 0}});
    auto* root = engine::SceneObject::Create("root");
    root->transform()->SetPosition({10, 0, 0});
    root->transform()->SetLocalScale({2, 2, 2});
    root->AddComponent<engine::MeshHolder>()->SetSharedMesh(mesh);

    Bounds own = LMath::CalcGamaObjectBoundsInWorld(root);
    // The corners at -1 and 1 are doubled by the scale and moved by 10, giving x from 8 to 12 and
    // y from -2 to 2.
    ExpectNear(own.min(), {8, -2, 0});
    ExpectNear(own.max(), {12, 2, 0});

    // A skinned child measured in its root bone's frame, and an inactive child that counts for nothing.
    auto* bone = engine::SceneObject::Create("bone");
    bone->transform()->SetPosition({0, 10, 0});
    auto* skinned = engine::SceneObject::Create("skin");
    skinned->transform()->SetParent(root->transform());
    auto* renderer = skinned->AddComponent<engine::SkinnedMesh>();
    // The second value is the full size, so the box reaches 1 to each side. Around the bone at (0,
    // 10, 0) that is x from -1 to 1 and y from 9 to 11; the child's own place under `root` plays
    // no part.
    renderer->SetLocalBounds(Bounds{{0, 0, 0}, {2, 2, 2}});
    renderer->SetRootBone(bone->transform());
    auto* hidden = engine::SceneObject::Create("hidden");
    hidden->transform()->SetParent(root->transform());
    // Far outside the expected box, so counting this child by mistake would move the minimum to
    // -50.
    hidden->transform()->SetPosition({-50, -50, 0});
    hidden->SetActive(false);

    Bounds tree = LMath::CalcGamaObjectBoundsInWorld(root);
    // The union of both boxes: x from the bone's -1 to the mesh's 12, y from the mesh's -2 to the
    // bone's 11, z from the bone's box alone.
    ExpectNear(tree.min(), {-1, -2, -1});
    ExpectNear(tree.max(), {12, 11, 1});

    root->SetActive(false);
    Bounds none = LMath::CalcGamaObjectBoundsInWorld(root);
    ExpectNear(none.center, {0, 0, 0});
    ExpectNear(none.size(), {0, 0, 0});
    ExpectNear(LMath::CalcGamaObjectBoundsInWorld(nullptr).size(), {0, 0, 0});
}

}  // namespace
