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

/// The mode codes that level, kill and skill events of achievements and pool tasks carry
/// as their first condition argument.
namespace BattleModeCode {
constexpr int MainLevel = 1;
constexpr int DebuffInstance = 3;
constexpr int ExpeditionInstance = 4;
constexpr int Miner = 5;
constexpr int CharFragInstance = 6;
}  // namespace BattleModeCode
