#pragma once

/// Every table reached through `Configs` and the registry, one `X(RowClass)` each. A new
/// table: its row class, one line here, its include in AllConfigRows.h, its CSV file.
#define HD_CONFIG_TABLES(X) \
    X(LanguageConfig)       \
    X(FuncOpenConfig)       \
    X(FriendConfig)         \
    X(FriendLevelConfig)    \
    X(QiHuoItemConfig)      \
    X(QiHuoLineConfig)      \
    X(GuideConfig)          \
    /* House, trap and soldier tables */ \
    X(HouseConfig)          \
    X(TrapConfig)           \
    X(Trap_LevelConfig)     \
    X(TrapPointUnlockConfig) \
    X(SoldierConfig)        \
    X(SpawnConfig)
