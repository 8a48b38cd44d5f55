#pragma once

/// A character's kind, as bits; the masks select several kinds at once.
enum class CharacterTP {
    None = 1,
    NorPlayer = 2,
    House = 4,
    Boss = 8,
    NorEnemy = 16,
    Trap = 32,
    OtherCall = 64,
    PlayerCall = 128,
    EnemyCall = 256,
    AllPlayer = 134,
    AllEnemy = 280,
    AllCall = 448,
    All = 510,
};
