#pragma once

/// The events that advance the tasks of activity task pools: the achievement events and seven more.
enum class PoolTaskType {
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
    DelItem = 13,
    GetGooseEgg = 14,
    Login = 15,
    UseCharacterSkill = 16,
    BuySellGoods = 17,
    ClaimWoolShield = 18,
    ClaimBank = 19,
};
