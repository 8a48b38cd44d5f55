/*
 * Covers the sampler's point counts, values and shared list, then the component that draws a curve
 * through scene objects. Sampler tests call the static functions directly and read `segments` and
 * `pointCount` afterwards, which hold the values of the latest call. Viewer tests build objects,
 * run frames with `Loop::Step` and read the line renderer back.
 */
#include "framework/BezierPath.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/BezierViewTest.h"

namespace {

using engine::Vector3;

class BezierPathTest : public engine::testing::EngineTest {};

void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    // The fatal check leaves this helper on a size mismatch, so the loop cannot index past the end
    // of `got`.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << "point " << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-5) << "point " << i;
    }
}

const std::array<Vector3, 3> kArc = {Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{2, 0, 0}};

TEST_F(BezierPathTest, ArrayFormGivesTheDoubledStartThenTheBudgetLessOne) {
    auto& points = BezierPath::GetBezierPathPoints(std::span<const Vector3>(kArc), BezierTP::Quadratic, 5);
    // A budget of 4 samples t = 0, 0.25, 0.5 and 0.75. At 0.25, x = 0.375 * 1 + 0.0625 * 2 = 0.5
    // and y = 0.375 * 2 = 0.75. The start is added once by itself and again as t = 0.
    ExpectPoints(points, {{0, 0, 0}, {0, 0, 0}, {0.5f, 0.75f, 0}, {1, 1, 0}, {1.5f, 0.75f, 0}, {2, 0, 0}});
    EXPECT_EQ(BezierPath::pointCount, 4);
    EXPECT_EQ(BezierPath::segments, 1);
}

TEST_F(BezierPathTest, ListFormKeepsTheWholeBudget) {
    std::vector<Vector3> list(kArc.begin(), kArc.end());
    // Seven is the start, five samples and the last control point.
    EXPECT_EQ(BezierPath::GetBezierPathPoints(list, BezierTP::Quadratic, 5).size(), 7u);
    EXPECT_EQ(BezierPath::pointCount, 5);
}

TEST_F(BezierPathTest, ChainShapes) {
    struct Case {
        const char* name;
        std::vector<Vector3> cps;
        BezierTP type;
        int arrayCount;
        std::size_t points;
        int segments;
    };
    const std::vector<Vector3> cubic4 = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
    const std::vector<Vector3> cubic6 = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, 4, 0}, {5, 5, 0}};
    const std::vector<Vector3> quad5 = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
    // The expected counts are written as start + segments sampled * samples each + last point.
    // `arrayCount` is one more than the budget: 9 leaves 8, split into 4 for each of two counted
    // segments.
    const Case cases[] = {
        {"cubic, budget 0: first and last only", cubic4, BezierTP::Cubic, 1, 2, 1},
        // Six cubic points: two segments counted, one sampled with half the budget.
        {"cubic, broken chain", cubic6, BezierTP::Cubic, 9, 1 + 4 + 1, 2},
        {"two quadratic segments", quad5, BezierTP::Quadratic, 7, 1 + 2 * 3 + 1, 2},
        {"under one segment: the last point", {{1, 1, 1}, {2, 2, 2}}, BezierTP::Quadratic, 5, 1, 1},
        {"any other type is quadratic", quad5, static_cast<BezierTP>(7), 7, 1 + 2 * 3 + 1, 2},
    };
    for (const Case& c : cases) {
        // Wrapping the vector in a span selects the array form; passing `c.cps` itself would
        // select the list form and its larger budget.
        auto& points = BezierPath::GetBezierPathPoints(std::span<const Vector3>(c.cps), c.type, c.arrayCount);
        EXPECT_EQ(points.size(), c.points) << c.name;
        EXPECT_EQ(BezierPath::segments, c.segments) << c.name;
        // With less than one segment the start is never added, so the single point is the last
        // control point.
        EXPECT_EQ(points.front(), c.points == 1 ? c.cps.back() : c.cps.front()) << c.name;
        EXPECT_EQ(points.back(), c.cps.back()) << c.name;
    }
}

TEST_F(BezierPathTest, CubicFollowsTheBernsteinForm) {
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8, so x = 3 * 3/8 + 3 * 1/8 = 1.5 and y = 2 * 3
    // * 3/8 = 2.25.
    const Vector3 p = BezierPath::CubicBezierPathCalculation({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, 0.5f);
    EXPECT_NEAR(p.x, 1.5f, 1e-6);
    EXPECT_NEAR(p.y, 2.25f, 1e-6);
}

TEST_F(BezierPathTest, ASecondCallRefillsTheListTheFirstReturned) {
    auto& first = BezierPath::GetBezierPathPoints(std::span<const Vector3>(kArc), BezierTP::Quadratic, 5);
    const std::array<Vector3, 3> other = {Vector3{5, 5, 5}, Vector3{6, 6, 6}, Vector3{7, 7, 7}};
    BezierPath::GetBezierPathPoints(std::span<const Vector3>(other), BezierTP::Quadratic, 2);
    // `first` is a reference to the shared list, so it now shows the second call's result: a
    // budget of 1 gives start, start again and end.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.front(), (Vector3{5, 5, 5}));
}

TEST_F(BezierPathTest, NoControlPointsIsAnIndexErrorWithAnEmptyList) {
    EXPECT_THROW(BezierPath::GetBezierPathPoints(std::vector<Vector3>{}, BezierTP::Cubic, 5), std::out_of_range);
    EXPECT_TRUE(BezierPath::pathPoints.empty());
}

TEST_F(BezierPathTest, ViewerDrawsTheSegmentsUpToTheThirdControlPoint) {
    auto* host = engine::SceneObject::Create("curve");
    auto* line = host->AddComponent<engine::LineRenderer>();
    auto* view = host->AddComponent<BezierViewTest>();
    view->layerOrder = 3;
    for (Vector3 p : kArc) {
        auto* cp = engine::SceneObject::Create("cp");
        cp->transform()->SetPosition(p);
        view->controlPoints.emplace_back(cp->transform());
    }
    // One step covers both `Start`, which applies the layer order set above, and the first
    // `Update`, which draws.
    engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(line->sortingLayerID(), 3);
    ASSERT_EQ(line->positionCount(), 10);
    // The first drawn point is at t = 0.1, so x = 2 * 0.9 * 0.1 * 1 + 0.01 * 2 = 0.2.
    EXPECT_NEAR(line->GetPosition(0).x, 0.2f, 1e-5);
    EXPECT_EQ(line->GetPosition(9), (Vector3{2, 0, 0}));
}


TEST_F(BezierPathTest, ViewerWithoutThreeControlPointsLogsOnceAndDrawsNothing) {
    auto* host = engine::SceneObject::Create("curve");
    auto* line = host->AddComponent<engine::LineRenderer>();
    host->AddComponent<BezierViewTest>();
    engine::Loop::Step(1.0 / 30);
    // A second frame is needed to show that the message is not repeated.
    engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(LinesWith("needs three control points").size(), 1u);
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
