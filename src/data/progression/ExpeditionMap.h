#pragma once
#include <memory>
#include <vector>

#include "data/progression/ExpeditionMapPoint.h"

struct ExpeditionMapConfig;

namespace NuvoFramework::Persistent {

/// The day's expedition map: rows of points from the start (row 0) to the end (last
/// row), each point linked to one or two points of the next row. Built from one
/// `ExpeditionMapConfig` row with random positions and edge curves; never saved. A
/// missing or invalid row leaves the map without rows, root or end. Main thread only.
class ExpeditionMap {
public:
    using Point = std::shared_ptr<ExpeditionMapPoint>;
    using Row = std::vector<Point>;
    using Path = std::vector<Point>;

    explicit ExpeditionMap(int mapId) { SetMapId(mapId); }

    void SetMapId(int mapId);
    /// Builds rows, links, positions and edges when the row is valid.
    void RefreshMap();
    /// Logs what is wrong with the row.
    bool CheckMapConfigValid() const;

    const ExpeditionMapConfig* Config() const { return m_config; }
    const std::vector<Row>& PointList() const { return m_pointList; }
    ExpeditionMapPoint* Root() const { return m_root.get(); }
    ExpeditionMapPoint* End() const { return m_end.get(); }
    /// Null when the key names no point of the map.
    ExpeditionMapPoint* GetPoint(int row, int colum) const;
    /// Per row: its point count minus the previous row's (0 for row 0).
    std::vector<int> MapSeqDelta() const;

    /// `pointCount` samples of the quadratic curve at t = i / pointCount: starts at `start`
    /// and never reaches `end`; empty for a count of 0 or less.
    static std::vector<engine::Vector3> GenEdge(engine::Vector3 start, engine::Vector3 end, engine::Vector3 middle,
                                                int pointCount);

    /// Gives every still `Pending` point the type; nothing on a map without root.
    void SetMapPointType(ExpeditionMapPointType type);
    /// Gives every descendant of `point` (not the point itself) the status.
    void SetMapPointStatus(const ExpeditionMapPoint& point, ExpeditionMapPointStatus status);
    /// Every path from root to end; null on a map without root or end.
    std::unique_ptr<std::vector<Path>> FindAllMapPaths() const;
    std::vector<Path> FindAllMapPath(const ExpeditionMapPoint& point, const ExpeditionMapPoint& pointEnd) const;

private:
    Point Shared(const ExpeditionMapPoint& point) const;
    void BuildRow(int row, const Row* childRow, int delta, Row& out);
    void PlacePoint(ExpeditionMapPoint& point, int rowCount, const Row* childRow);
    void AddEdges(ExpeditionMapPoint& point, const Row& childRow);

    Point m_root;
    Point m_end;
    std::vector<Row> m_pointList;
    ExpeditionMapConfig* m_config = nullptr;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionMap;
