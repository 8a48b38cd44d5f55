#pragma once
#include <optional>

#include "config/ConfigRow.h"
#include "config/ExpeditionMapPointType.h"
#include "config/IntPair.h"

/// The layout of the expedition map (the expedition uses the row with `ID` 0).
struct ExpeditionMapConfig : ConfigRow<ExpeditionMapConfig> {
    int ID = 0;
    config::IntList MapSeq;
    config::StringIntMap ConstantMapPoint;
    config::IntList RandomRange;
    float PointDeltaX = 0;
    float PointDeltaY = 0;
    float PointDeltaXRange = 0;
    float PointDeltaYRange = 0;
    float EdgeYOffset = 0;
    float EdgeXOffset = 0;
    int EdgePointCount = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The map row the expedition uses (`ID` 0); null, logged "远征副本地图配置为空", without it.
    static ExpeditionMapConfig* MapRow();
    /// Whether `MapSeq` starts and ends with one point, has no empty layer and neighbouring
    /// layers differ by exactly one point; a fault is logged with the map id (and the
    /// layers, upper first).
    bool CheckMapSeq() const;
    /// The number of points of the map.
    int PointCount() const;
    /// "layer_column" of a `ConstantMapPoint` key as (layer, column); nothing unless both are integers.
    static std::optional<config::IntPair> ParsePointKey(std::string_view key);
};

extern template class ConfigRow<ExpeditionMapConfig>;
