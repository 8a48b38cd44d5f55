/*
 * Binds the preload table's columns and bounds each row's preload amount while the table loads.
 */
#include "config/SpawnConfig.h"

#include <algorithm>

#include "framework/Log.h"

const config::Fields<SpawnConfig::Self>& SpawnConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(SpawnType), HD_FIELD(resPath),
                                             HD_FIELD(PreloadAmount)};
    return fields;
}

void SpawnConfig::CheckRow() {
    const int bounded = std::clamp(PreloadAmount, 0, MaxPreloadAmount);
    // An amount already in range, both ends included, leaves the row untouched and logs nothing.
    if (bounded == PreloadAmount) return;
    // The message needs the amount as configured, so it is logged before the field is overwritten:
    // 100000000 is reported as such and then becomes 1000.
    Log::Error("策划配置错误 SpawnConfig ID:" + std::to_string(ID) + " " + resPath + " 的PreloadAmount " +
                   std::to_string(PreloadAmount) + " 超出0到" + std::to_string(MaxPreloadAmount) + "，按" +
                   std::to_string(bounded) + "预先生成",
               LogColor::green);
    PreloadAmount = bounded;
}

template class ConfigRow<SpawnConfig>;
