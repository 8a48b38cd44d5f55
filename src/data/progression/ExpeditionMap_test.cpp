/*
 * Checks map building, path search, edge sampling, key parsing and the write-once setters. The map
 * tests load a small config table through MapRow and then construct map 0, which reads that table
 * in its constructor. Random offsets are set to zero so that positions can be compared with exact
 * values; the curve bends stay random, so only the first sample of a built edge is compared.
 */
#include "data/progression/ExpeditionMap.h"

#include <gtest/gtest.h>

#include "config/ExpeditionMapConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

// Three lines that stand ahead of the data rows in each table loaded here.
const std::string headers = "h\nh\nh\n";

class ExpeditionMapTest : public engine::testing::EngineTest {
protected:
    /// Map 0 with the given layers and constants, no random offsets, dx 2, dy 3, edge
    /// offsets 0.5 and 0.25, `edgePoints` per edge.
    static void MapRow(const std::string& seq, const std::string& constants = "", int edgePoints = 4) {
        // The text has to be set before SetValue, and both before a map is constructed, because
        // the map looks its row up at once.
        ExpeditionMapConfig::SetString(headers + "0," + seq + "," + constants + ",1;2,2,3,0,0,0.25,0.5," +
                                       std::to_string(edgePoints) + "\n");
        ExpeditionMapConfig::SetValue();
    }
    static std::string Links(const ExpeditionMapPoint& p) {
        return std::to_string(p.LChildColum()) + "," + std::to_string(p.RChildColum());
    }
};

// Rows grow from 1 to 3 points and shrink back to 1, so both linking rules are covered, along with
// the outer points of row 2 that have only one child.
TEST_F(ExpeditionMapTest, FiveLayersLinkEachPointToItsNeighboursBelowAndStackRowsUpwards) {
    MapRow("1;2;3;2;1");
    ExpeditionMap map(0);
    ASSERT_NE(map.Root(), nullptr);
    EXPECT_EQ(map.Root()->Key(), "0_0");
    EXPECT_EQ(map.End()->Key(), "4_0");
    EXPECT_EQ(map.MapSeqDelta(), (std::vector<int>{0, 1, 1, -1, -1}));
    // Columns of -1 mark a missing child. The x values follow from the children: 3_0 lies one dx
    // left of 4_0, and 2_1 one dx right of 3_0, which brings it back to 0.
    struct Case {
        const char* key;
        const char* links;  // left, right child column
        float x;            // in units of dx
    } cases[] = {
        {"0_0", "0,1", 0},  {"1_0", "0,1", -1},  {"1_1", "1,2", 1},  {"2_0", "-1,0", -2}, {"2_1", "0,1", 0},
        {"2_2", "1,-1", 2}, {"3_0", "-1,0", -1}, {"3_1", "0,-1", 1}, {"4_0", "-1,-1", 0},
    };
    int points = 0;
    for (const auto& row : map.PointList()) points += static_cast<int>(row.size());
    // 1 + 2 + 3 + 2 + 1 points.
    EXPECT_EQ(points, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int row = -1, colum = -1;
        ExpeditionMapPoint::SplitKey(c.key, row, colum);
        const ExpeditionMapPoint* p = map.GetPoint(row, colum);
        // ASSERT and not EXPECT, since the lines below dereference the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Key(), c.key);
        EXPECT_EQ(Links(*p), c.links);
        EXPECT_FLOAT_EQ(p->PosX(), c.x * 2);
        EXPECT_FLOAT_EQ(p->PosY(), 3.0f * row);
        EXPECT_EQ(p->Type, ExpeditionMapPointType::Pending);
        EXPECT_EQ(p->Status, ExpeditionMapPointStatus::UnReachAble);
        EXPECT_EQ(p->LEge().size(), p->HasLChild() ? 4u : 0u);
        EXPECT_EQ(p->REge().size(), p->HasRChild() ? 4u : 0u);
    }
    // An edge leaves the point's side, offset upwards.
    const ExpeditionMapPoint& root = *map.Root();
    // The root lies at (0, 0), and the first sample is the start of the curve whatever control
    // point was drawn.
    EXPECT_FLOAT_EQ(root.LEge().front().x, -0.5f);
    EXPECT_FLOAT_EQ(root.LEge().front().y, 0.25f);
    EXPECT_FLOAT_EQ(root.REge().front().x, 0.5f);

    auto paths = map.FindAllMapPaths();
    ASSERT_NE(paths, nullptr);
    // Ways to reach each point, row by row: 1, then 1 and 1, then 1, 2 and 1, then 3 and 3, which
    // makes 6 at the end.
    EXPECT_EQ(paths->size(), 6u);
    for (const auto& path : *paths) {
        // One point per layer, with both ends included.
        ASSERT_EQ(path.size(), 5u);
        EXPECT_EQ(path.front().get(), map.Root());
        EXPECT_EQ(path.back().get(), map.End());
    }
}

TEST_F(ExpeditionMapTest, ABadOrMissingRowLeavesAMapWithoutRows) {
    // The first three rows break the layer rules in different ways: equal neighbouring layers, two
    // points at the start, and a layer without points.
    struct Case {
        const char* seq;  // null: no row 0
        const char* error;
    } cases[] = {
        {"1;2;2;1", "远征副本地图0配置错误:2层节点与1层节点差的绝对值不为1"},
        {"2;3;2;1", "远征副本地图0配置错误:首尾不是一个节点"},
        {"1;0;1", "远征副本地图0配置错误:1层没有节点"},
        {nullptr, "远征副本地图配置为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        if (c.seq)
            MapRow(c.seq);
        else {
            // Only id 3 is loaded, so looking up map 0 finds nothing.
            ExpeditionMapConfig::SetString(headers + "3,1\n");
            ExpeditionMapConfig::SetValue();
        }
        ExpeditionMap map(0);
        EXPECT_TRUE(Logged(c.error));
        EXPECT_TRUE(map.PointList().empty());
        EXPECT_EQ(map.Root(), nullptr);
        EXPECT_EQ(map.End(), nullptr);
        EXPECT_EQ(map.FindAllMapPaths(), nullptr);
        // With no root this call has to return without touching anything.
        map.SetMapPointType(ExpeditionMapPointType::PostStation);
    }
}

// The only row is both first and last, so its point has no child row to link to and gets no edges.
TEST_F(ExpeditionMapTest, ASinglePointMapIsItsOwnEndWithOnePath) {
    MapRow("1");
    ExpeditionMap map(0);
    ASSERT_NE(map.Root(), nullptr);
    EXPECT_EQ(map.Root(), map.End());
    EXPECT_FALSE(map.Root()->HasLChild() || map.Root()->HasRChild());
    EXPECT_TRUE(map.Root()->LEge().empty());
    auto paths = map.FindAllMapPaths();
    ASSERT_NE(paths, nullptr);
    ASSERT_EQ(paths->size(), 1u);
    EXPECT_EQ(paths->front().size(), 1u);
}

TEST_F(ExpeditionMapTest, EdgesSampleTheCurveFromTheStartWithoutReachingTheEnd) {
    // All three points have z 5, so a sample with z 0 shows that the depth was flattened.
    const engine::Vector3 s{0, 0, 5}, e{4, 8, 5}, m{4, 0, 5};
    EXPECT_TRUE(ExpeditionMap::GenEdge(s, e, m, 0).empty());
    EXPECT_TRUE(ExpeditionMap::GenEdge(s, e, m, -3).empty());
    auto one = ExpeditionMap::GenEdge(s, e, m, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].x, 0);
    EXPECT_FLOAT_EQ(one[0].z, 0);
    // Two samples fall at t = 0 and t = 0.5. The second has x = 0.25 * 0 + 0.5 * 4 + 0.25 * 4 = 3
    // and y = 0.25 * 0 + 0.5 * 0 + 0.25 * 8 = 2.
    auto two = ExpeditionMap::GenEdge(s, e, m, 2);
    ASSERT_EQ(two.size(), 2u);
    // t = 0.5: a quarter of each end and half of the control point.
    EXPECT_FLOAT_EQ(two[1].x, 3);
    EXPECT_FLOAT_EQ(two[1].y, 2);
    EXPECT_FLOAT_EQ(two[1].z, 0);
}

TEST_F(ExpeditionMapTest, KeysSplitIntoRowAndColumnOnlyWithTwoParts) {
    struct Case {
        const char* key;
        int row, colum;
    } cases[] = {{"12_3", 12, 3}, {"", -1, -1}, {"1_2_3", -1, -1}, {"7", -1, -1}, {"x_4", 0, 4}};
    for (const Case& c : cases) {
        // Starting at 99 reveals an output that SplitKey failed to write.
        int row = 99, colum = 99;
        ExpeditionMapPoint::SplitKey(c.key, row, colum);
        EXPECT_EQ(row, c.row) << c.key;
        EXPECT_EQ(colum, c.colum) << c.key;
    }
    EXPECT_EQ(ExpeditionMapPoint::JointKey(3, 1), "3_1");
}

TEST_F(ExpeditionMapTest, TypesFillOnlyPendingPointsAndStatusesSpreadBelowAPoint) {
    // Each constant is a point key, a '|' and the number of its type; these three points must keep
    // their types below.
    MapRow("1;2;3;2;1", "0_0|0;2_1|1;4_0|4");
    ExpeditionMap map(0);
    ASSERT_NE(map.Root(), nullptr);
    map.SetMapPointType(ExpeditionMapPointType::PostStation);
    EXPECT_EQ(map.Root()->Type, ExpeditionMapPointType::Empty);
    EXPECT_EQ(map.GetPoint(2, 1)->Type, ExpeditionMapPointType::Spring);
    EXPECT_EQ(map.End()->Type, ExpeditionMapPointType::BossBattle);
    EXPECT_EQ(map.GetPoint(1, 0)->Type, ExpeditionMapPointType::PostStation);
    // No point is Pending any more, so the second fill changes nothing.
    map.SetMapPointType(ExpeditionMapPointType::NorBattle);
    EXPECT_EQ(map.GetPoint(1, 0)->Type, ExpeditionMapPointType::PostStation);

    map.Root()->Status = ExpeditionMapPointStatus::Completed;
    // Point 1_1 links to columns 1 and 2 of row 2, so 2_0 is outside its reach and keeps its
    // status.
    map.SetMapPointStatus(*map.GetPoint(1, 1), ExpeditionMapPointStatus::Wait);
    EXPECT_EQ(map.Root()->Status, ExpeditionMapPointStatus::Completed);
    EXPECT_EQ(map.GetPoint(1, 1)->Status, ExpeditionMapPointStatus::UnReachAble) << "not the point itself";
    EXPECT_EQ(map.GetPoint(2, 0)->Status, ExpeditionMapPointStatus::UnReachAble);
    for (auto [row, colum] : {std::pair{2, 1}, {2, 2}, {3, 0}, {3, 1}, {4, 0}})
        EXPECT_EQ(map.GetPoint(row, colum)->Status, ExpeditionMapPointStatus::Wait) << row << "_" << colum;
}

TEST_F(ExpeditionMapTest, PointLinksAndPositionsAreWrittenOnce) {
    ExpeditionMapPoint p(2, 1);
    p.SetLChildColum(0);
    p.SetLChildColum(1);
    // Passing -1 leaves the link unset, so the next call can still write 2.
    p.SetRChildColum(-1);
    p.SetRChildColum(2);
    p.SetPosX(-3);
    p.SetPosX(4);
    p.SetPosY(5);
    p.SetPosY(6);
    EXPECT_EQ(p.LChildColum(), 0);
    EXPECT_EQ(p.RChildColum(), 2);
    EXPECT_EQ(p.ChildRow(), 3);
    EXPECT_FLOAT_EQ(p.PosX(), 4) << "a negative position stays writable";
    EXPECT_FLOAT_EQ(p.PosY(), 5);
}

}  // namespace
