#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/ExpeditionMapPointType.h"
#include "engine/math/Vector3.h"

/// Where a point of the expedition map stands on today's walk.
enum class ExpeditionMapPointStatus {
    Wait = 0,         // reachable later
    Will = 1,         // can be entered now
    Completed = 2,    // on the walked path
    UnReachAble = 3,  // left behind, or not placed on a path yet
};

namespace NuvoFramework::Persistent {

/// One point of the expedition map, owned by the map's row lists. Links, positions and
/// edges are written once while the map is built; type and status change afterwards.
class ExpeditionMapPoint {
public:
    ExpeditionMapPoint(int row, int colum) : m_row(row), m_colum(colum) {}

    int Row() const { return m_row; }
    int Colum() const { return m_colum; }
    int ChildRow() const { return m_row + 1; }
    int LChildColum() const { return m_lChildColum; }
    int RChildColum() const { return m_rChildColum; }
    /// Write-once: kept only while still -1 and different from it.
    void SetLChildColum(int colum);
    void SetRChildColum(int colum);
    bool HasLChild() const { return m_lChildColum >= 0; }
    bool HasRChild() const { return m_rChildColum >= 0; }
    float PosX() const { return m_posX; }
    float PosY() const { return m_posY; }
    /// Write-once: kept only while the stored value is still negative.
    void SetPosX(float x);
    void SetPosY(float y);
    const std::vector<engine::Vector3>& LEge() const { return m_LEge; }
    const std::vector<engine::Vector3>& REge() const { return m_REge; }
    void SetLEge(std::vector<engine::Vector3> edge) { m_LEge = std::move(edge); }
    void SetREge(std::vector<engine::Vector3> edge) { m_REge = std::move(edge); }
    ExpeditionMapPointType Type = ExpeditionMapPointType::Pending;
    ExpeditionMapPointStatus Status = ExpeditionMapPointStatus::UnReachAble;
    std::string Key() const { return JointKey(m_row, m_colum); }

    /// "row_colum".
    static std::string JointKey(int row, int colum);
    /// Both -1 unless the key has exactly two '_'-separated parts; a part that is not an
    /// integer gives 0.
    static void SplitKey(std::string_view key, int& row, int& colum);

private:
    int m_row;
    int m_colum;
    int m_lChildColum = -1;
    int m_rChildColum = -1;
    float m_posX = -1;
    float m_posY = -1;
    std::vector<engine::Vector3> m_LEge;
    std::vector<engine::Vector3> m_REge;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionMapPoint;
