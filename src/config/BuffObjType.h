#pragma once

/// Whom a battle buff is given to (the `BuffFrom` columns). Any other code gives it to nobody,
/// except the mining mode's 801 to 899 (`MinerBuffConfig::LocateTPOf`).
enum class BuffObjType {
    House = 1,
    Friend = 2,
    AllPlayer = 3,
    CallObj = 4,
    Trap = 5,
    Enemy = 6,
    RandomPlayer = 7,
};
