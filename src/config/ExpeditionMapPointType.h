#pragma once

/// The kind of a point of the expedition map (the values of `ConstantMapPoint`).
enum class ExpeditionMapPointType {
    Pending = -1,
    Empty = 0,
    Spring = 1,
    PostStation = 2,
    NorBattle = 3,
    BossBattle = 4,
};
