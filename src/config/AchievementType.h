#pragma once

/// The events that advance achievements; `PoolTaskType` repeats these values.
enum class AchievementType {
    UpgradeRole = 1,
    CompleteLevel = 2,
    KillEnemy = 3,
    MoppingStatistic = 4,
    HouseReachLevel = 5,
    ClaimFreeDiamond = 6,
    GachaRuneBox = 7,
    WatchAd = 8,
    BuildingReachLevel = 9,
    GetItem = 10,
    RoleEvolutionReachLevel = 11,
    EquipReachLevel = 12,
};
