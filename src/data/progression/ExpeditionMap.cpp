/*
 * Turns a map config row into a layered graph of points and answers lookups and walks over it.
 * SetMapId borrows the config row, drops the old map and runs RefreshMap, which builds the last
 * row first because a point's x position and edges depend on children that are already placed.
 * Positions and curve bends are drawn at random. Status spreading and path search later follow the
 * stored child columns recursively, looking up each child through GetPoint.
 */
#include "data/progression/ExpeditionMap.h"

#include "config/ExpeditionMapConfig.h"
#include "engine/math/Random.h"
#include "framework/BezierPath.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace NuvoFramework::Persistent {

void ExpeditionMap::SetMapId(int mapId) {
    ExpeditionMapConfig** row = ExpeditionMapConfig::ConfigDic().TryGet(mapId);
    m_config = row ? *row : nullptr;
    // Emptied before RefreshMap, which returns early on an invalid row and would otherwise leave
    // the previous map in place.
    m_pointList.clear();
    m_root.reset();
    m_end.reset();
    RefreshMap();
}

bool ExpeditionMap::CheckMapConfigValid() const {
    if (!m_config) {
        Log::Error("远征副本地图配置为空", LogColor::green);
        return false;
    }
    return m_config->CheckMapSeq();
}

std::vector<int> ExpeditionMap::MapSeqDelta() const {
    std::vector<int> delta;
    if (!m_config) return delta;
    const auto& seq = m_config->MapSeq;
    for (std::size_t i = 0; i < seq.size(); ++i) delta.push_back(i == 0 ? 0 : seq[i] - seq[i - 1]);
    return delta;
}

void ExpeditionMap::RefreshMap() {
    if (!CheckMapConfigValid()) return;
    const auto& seq = m_config->MapSeq;
    const std::vector<int> delta = MapSeqDelta();
    const int rows = static_cast<int>(seq.size());
    // Built from the end backwards: a point's position is anchored on its child.
    std::vector<Row> built(rows);
    for (int r = rows - 1; r >= 0; --r) {
        // The last row has no child row. Pointers into `built` stay good because the vector has
        // its full size from the start and never grows.
        const Row* childRow = r + 1 < rows ? &built[r + 1] : nullptr;
        BuildRow(r, childRow, childRow ? delta[r + 1] : 0, built[r]);
    }
    m_pointList = std::move(built);
    // front() needs at least one row and a point in the first and last rows, so this must stay
    // behind the validity check. With a single row, root and end are the same point.
    m_root = m_pointList.front().front();
    m_end = m_pointList.back().front();
}

void ExpeditionMap::BuildRow(int r, const Row* childRow, int delta, Row& out) {
    const int rows = static_cast<int>(m_config->MapSeq.size());
    for (int c = 0; c < m_config->MapSeq[r]; ++c) {
        auto point = std::make_shared<ExpeditionMapPoint>(r, c);
        if (const int* type = m_config->ConstantMapPoint.TryGet(point->Key()))
            point->Type = static_cast<ExpeditionMapPointType>(*type);
        if (childRow) {
            const int size = static_cast<int>(childRow->size());
            // A growing row links column c to c and c + 1, any other to c - 1 and c. From 2 points
            // to 3, column 1 gets 1 and 2; from 3 to 2, column 0 gets -1 and 0, and the range
            // checks drop the -1.
            const int left = delta < 1 ? c - 1 : c;
            const int right = left + 1;
            if (left >= 0 && left < size) point->SetLChildColum(left);
            if (right >= 0 && right < size) point->SetRChildColum(right);
        }
        // Links come first, since the x position is taken from a child; edges come last, since
        // they start from this position.
        PlacePoint(*point, rows, childRow);
        if (childRow) AddEdges(*point, *childRow);
        out.push_back(std::move(point));
    }
}

void ExpeditionMap::PlacePoint(ExpeditionMapPoint& point, int rowCount, const Row* childRow) {
    const ExpeditionMapConfig& cfg = *m_config;
    const int r = point.Row();
    // The first and last rows sit at x 0 on their exact height, without random offsets.
    if (r == 0 || r == rowCount - 1) {
        point.SetPosX(0);
        point.SetPosY(cfg.PointDeltaY * r);
        return;
    }
    auto sign = [] { return RandomHelper::RandFloat01() > 0.5f ? 1.0f : -1.0f; };
    const float s1 = sign();
    point.SetPosY(cfg.PointDeltaY * r + s1 * RandomHelper::RandFloat01() * cfg.PointDeltaYRange);
    if (!childRow) return;
    // A left child puts the point PointDeltaX to its right; with only a right child it goes the
    // same distance to its left. With a delta of 2 and no offset, a sole right child at x 0 gives
    // -2.
    if (point.HasLChild()) {
        const float s2 = sign();
        point.SetPosX((*childRow)[point.LChildColum()]->PosX() + cfg.PointDeltaX +
                      s2 * RandomHelper::RandFloat01() * cfg.PointDeltaXRange);
    } else if (point.HasRChild()) {
        const float s2 = sign();
        point.SetPosX((*childRow)[point.RChildColum()]->PosX() - cfg.PointDeltaX +
                      s2 * RandomHelper::RandFloat01() * cfg.PointDeltaXRange);
    }
}

void ExpeditionMap::AddEdges(ExpeditionMapPoint& point, const Row& childRow) {
    const ExpeditionMapConfig& cfg = *m_config;
    // `side` is -1 for the left edge and +1 for the right. With offsets 0.5 and 0.25, a point at
    // (0, 0) and a left child at (-2, 3) give a start of (-0.5, 0.25) and an end of (-1.5, 2.75).
    auto edge = [&](const ExpeditionMapPoint& child, float side) {
        const engine::Vector3 s{point.PosX() + side * cfg.EdgeXOffset, point.PosY() + cfg.EdgeYOffset, 0};
        const engine::Vector3 e{child.PosX() - side * cfg.EdgeXOffset, child.PosY() - cfg.EdgeYOffset, 0};
        const float mx = engine::Random::Range(s.x, e.x);
        const float my = engine::Random::Range(s.y, e.y);
        return GenEdge(s, e, {mx, my, 0}, cfg.EdgePointCount);
    };
    if (point.HasLChild()) point.SetLEge(edge(*childRow[point.LChildColum()], -1));
    if (point.HasRChild()) point.SetREge(edge(*childRow[point.RChildColum()], +1));
}

std::vector<engine::Vector3> ExpeditionMap::GenEdge(engine::Vector3 start, engine::Vector3 end, engine::Vector3 middle,
                                                    int pointCount) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < pointCount; ++i) {
        // Without the casts the integer division would give 0 for each sample.
        engine::Vector3 p = BezierPath::QuadraticBezierPathCalculation(
            start, middle, end, static_cast<float>(i) / static_cast<float>(pointCount));
        p.z = 0;
        points.push_back(p);
    }
    return points;
}

ExpeditionMapPoint* ExpeditionMap::GetPoint(int row, int colum) const {
    if (row < 0 || row >= static_cast<int>(m_pointList.size())) return nullptr;
    const Row& points = m_pointList[row];
    if (colum < 0 || colum >= static_cast<int>(points.size())) return nullptr;
    return points[colum].get();
}

void ExpeditionMap::SetMapPointType(ExpeditionMapPointType type) {
    if (!m_root) return;
    for (const Row& row : m_pointList)
        for (const Point& point : row)
            if (point->Type == ExpeditionMapPointType::Pending) point->Type = type;
}

void ExpeditionMap::SetMapPointStatus(const ExpeditionMapPoint& point, ExpeditionMapPointStatus status) {
    // The recursion ends because each step goes one row further. A point reachable through two
    // parents is simply set twice.
    for (int colum : {point.LChildColum(), point.RChildColum()}) {
        ExpeditionMapPoint* child = colum >= 0 ? GetPoint(point.ChildRow(), colum) : nullptr;
        if (!child) continue;
        child->Status = status;
        SetMapPointStatus(*child, status);
    }
}

ExpeditionMap::Point ExpeditionMap::Shared(const ExpeditionMapPoint& point) const {
    ExpeditionMapPoint* found = GetPoint(point.Row(), point.Colum());
    // Comparing addresses refuses a point of another map that has the same row and column.
    return found == &point ? m_pointList[point.Row()][point.Colum()] : nullptr;
}

std::unique_ptr<std::vector<ExpeditionMap::Path>> ExpeditionMap::FindAllMapPaths() const {
    if (!m_root || !m_end) return nullptr;
    return std::make_unique<std::vector<Path>>(FindAllMapPath(*m_root, *m_end));
}

std::vector<ExpeditionMap::Path> ExpeditionMap::FindAllMapPath(const ExpeditionMapPoint& point,
                                                               const ExpeditionMapPoint& pointEnd) const {
    Point self = Shared(point);
    if (!self) return {};
    // Tested before descending, so a map of one point yields one path holding just that point.
    if (&point == &pointEnd) return {Path{self}};
    std::vector<Path> paths;
    for (int colum : {point.LChildColum(), point.RChildColum()}) {
        ExpeditionMapPoint* child = colum >= 0 ? GetPoint(point.ChildRow(), colum) : nullptr;
        if (!child) continue;
        // Each path found from the child gets this point put in front; a branch that misses
        // `pointEnd` returns no paths and adds nothing.
        for (Path& tail : FindAllMapPath(*child, pointEnd)) {
            tail.insert(tail.begin(), self);
            paths.push_back(std::move(tail));
        }
    }
    return paths;
}

}  // namespace NuvoFramework::Persistent
