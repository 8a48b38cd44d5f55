/*
 * Checks the line's quads and mesh on a small fixed screen where the corners can be worked out by
 * hand. Lines come from a helper that sets the points before the component wakes, and the tests
 * then change points through the public methods. Loop steps are used where the mesh itself is
 * examined, since it is filled from the quads only when the graphic is repopulated.
 */
#include "ui/widgets/UIGUIDrawLine.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::Vector3;

class UIGUIDrawLineTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(101, 61);  // odd sizes: the half screen is truncated to 50 x 30
    }
    /// A line that wakes with `points` already on it.
    UIGUIDrawLine* Make(std::vector<Vector3> points) {
        auto* o = engine::SceneObject::Create("Line");
        // Inactive while it is set up, so that Awake runs at the second SetActive, with the points
        // already in place.
        o->SetActive(false);
        engine::UiRect::Ensure(o);
        auto* line = o->AddComponent<UIGUIDrawLine>();
        line->PointList = std::move(points);
        o->SetActive(true);
        return line;
    }
    // Starts at the screen's centre, which maps to (0, 0), then goes right by 10, up by 10 and
    // right by 20.
    const std::vector<Vector3> points{{50, 30, 0}, {60, 30, 0}, {60, 40, 0}, {80, 40, 0}};
};

// Takes the positions alone, leaving colour out of the comparison.
std::vector<Vector3> Positions(const UIGUIDrawLine::Quad& q) {
    return {q[0].position, q[1].position, q[2].position, q[3].position};
}

TEST_F(UIGUIDrawLineTest, FirstSegmentStartsAtItsFirstPointAndTheNextWhereItEnds) {
    UIGUIDrawLine* line = Make(points);
    ASSERT_EQ(line->vertexQuadList.size(), 3u);
    // Rightwards from the screen's centre: side vector (0, -1), half width 2.
    EXPECT_EQ(Positions(line->vertexQuadList[0]),
              (std::vector<Vector3>{{0, -2, 0}, {0, 2, 0}, {10, 2, 0}, {10, -2, 0}}));
    // Corners 0 and 1 of a quad are its start, 3 and 2 its end on the same sides, so the shared
    // edge is (10, -2) to (10, 2).
    EXPECT_EQ(line->vertexQuadList[1][0].position, line->vertexQuadList[0][3].position);
    EXPECT_EQ(line->vertexQuadList[1][1].position, line->vertexQuadList[0][2].position);
}

TEST_F(UIGUIDrawLineTest, AppendingOneByOneBuildsTheSameQuadsAsWaking) {
    UIGUIDrawLine* woken = Make(points);
    UIGUIDrawLine* appended = Make({});
    // Stale corners from another line must not leak into this one's first segment.
    appended->lastleftPoint = {999, 999, 0};
    // Each index equals the current count, so every call appends.
    for (int i = 0; i < static_cast<int>(points.size()); ++i) appended->SetPosition(i, points[i]);
    EXPECT_EQ(appended->vertexQuadList, woken->vertexQuadList);
    // Rebuilding after reset starts afresh too.
    appended->ResetPoints();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) appended->SetPosition(i, points[i]);
    EXPECT_EQ(appended->vertexQuadList, woken->vertexQuadList);
}

// Replacing the only point finds no segment to rebuild; the second point then creates the first
// quad.
TEST_F(UIGUIDrawLineTest, OnePointDrawsNothingButIsKept) {
    UIGUIDrawLine* line = Make({{1, 1, 0}});
    line->SetPosition(0, {5, 5, 0});
    engine::Loop::Step(0.1);
    EXPECT_TRUE(line->vertexQuadList.empty());
    EXPECT_EQ(line->mesh().currentVertCount(), 0);
    EXPECT_EQ(line->PointList, (std::vector<Vector3>{{5, 5, 0}}));
    line->SetPosition(1, {15, 5, 0});
    EXPECT_EQ(line->vertexQuadList.size(), 1u);
}

TEST_F(UIGUIDrawLineTest, MeshIsTwoTrianglesPerQuadAndKeepsColoursUntilRebuilt) {
    UIGUIDrawLine* line = Make({points[0], points[1], points[2]});
    engine::Loop::Step(0.1);
    // Three points make two quads of four vertices each, and every quad adds six indices.
    EXPECT_EQ(line->mesh().currentVertCount(), 8);
    EXPECT_EQ(line->mesh().indices(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));

    line->SetColor({1, 0, 0, 1});
    engine::Loop::Step(0.1);
    const engine::ColorBytes white{255, 255, 255, 255}, red{255, 0, 0, 255};
    // Setting the colour alone does not touch the stored quads, so the mesh still has the colour
    // they were built with.
    EXPECT_EQ(line->mesh().vertices()[0].color, white);
    // Moving the last point rebuilds only the segment ending there.
    line->SetPosition(2, {60, 50, 0});
    engine::Loop::Step(0.1);
    EXPECT_EQ(line->mesh().vertices()[0].color, white);
    // Vertex 4 is the first one of the second quad, the only quad built after the colour change.
    EXPECT_EQ(line->mesh().vertices()[4].color, red);
}

// Removes point 1 of 4, which leaves three points and two quads.
TEST_F(UIGUIDrawLineTest, RemovingAPointDropsItsQuadOnly) {
    UIGUIDrawLine* line = Make(points);
    const auto last = line->vertexQuadList[2];
    line->RemovePoint(Vector3{60, 30, 0});
    EXPECT_EQ(line->positionCount(), 3);
    ASSERT_EQ(line->vertexQuadList.size(), 2u);
    // The former quad 2 moves down to index 1 unchanged.
    EXPECT_EQ(line->vertexQuadList[1], last);
    // A point that is not in the list and an index past its end are both ignored.
    line->RemovePoint(Vector3{7, 7, 7});
    line->RemovePoint(9);
    EXPECT_EQ(line->positionCount(), 3);
}

}  // namespace
