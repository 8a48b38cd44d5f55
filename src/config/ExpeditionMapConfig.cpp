/*
 * Binds the map layout columns, finds the row in use and checks its layer sizes. MapSeq holds the
 * number of points of each layer, so both the check and the point count work from it alone.
 */
#include "config/ExpeditionMapConfig.h"

#include <fmt/format.h>

#include <cstdlib>

#include "framework/Log.h"

const config::Fields<ExpeditionMapConfig::Self>& ExpeditionMapConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),          HD_FIELD(MapSeq),      HD_FIELD(ConstantMapPoint), HD_FIELD(RandomRange),
        HD_FIELD(PointDeltaX), HD_FIELD(PointDeltaY), HD_FIELD(PointDeltaXRange), HD_FIELD(PointDeltaYRange),
        HD_FIELD(EdgeYOffset), HD_FIELD(EdgeXOffset), HD_FIELD(EdgePointCount)};
    return fields;
}

ExpeditionMapConfig* ExpeditionMapConfig::MapRow() {
    // TryGet yields a pointer to the stored row pointer, hence the second dereference.
    if (ExpeditionMapConfig** row = ConfigDic().TryGet(0)) return *row;
    Log::Error("远征副本地图配置为空", LogColor::green);
    return nullptr;
}

bool ExpeditionMapConfig::CheckMapSeq() const {
    // The empty test comes first because front() and back() are undefined on an empty list.
    if (MapSeq.empty() || MapSeq.front() != 1 || MapSeq.back() != 1) {
        Log::Error(fmt::format("远征副本地图{0}配置错误:首尾不是一个节点", ID), LogColor::green);
        return false;
    }
    for (std::size_t layer = 1; layer < MapSeq.size(); ++layer) {
        // An empty layer would pass the difference rule and cut every path to the end.
        if (MapSeq[layer] < 1) {
            Log::Error(fmt::format("远征副本地图{0}配置错误:{1}层没有节点", ID, layer), LogColor::green);
            return false;
        }
        // 1,2,3,2,1 passes; 1,2,2,1 fails at layer 2, where the difference is 0. Layer 0 needs no
        // test here, as it is already known to be 1.
        if (std::abs(MapSeq[layer] - MapSeq[layer - 1]) != 1) {
            Log::Error(fmt::format("远征副本地图{0}配置错误:{1}层节点与{2}层节点差的绝对值不为1", ID, layer, layer - 1),
                       LogColor::green);
            return false;
        }
    }
    return true;
}

int ExpeditionMapConfig::PointCount() const {
    int count = 0;
    for (int n : MapSeq) count += n;
    return count;
}

std::optional<config::IntPair> ExpeditionMapConfig::ParsePointKey(std::string_view key) {
    // "2_1" gives layer 2, column 1.
    return config::ParseIntPair(key, '_');
}

template class ConfigRow<ExpeditionMapConfig>;
