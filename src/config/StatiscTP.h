#pragma once

/// The statistic events that advance the counter tasks (daily, main and bonus). Each
/// event carries a first, second and third argument and an amount.
enum class StatiscTP {
    Battle_KillEnmey = 0,
    Battle_UseSkill = 1,
    ComplentBattle = 2,
    CompleteChapter = 3,
    ItemNum = 4,
    Upgarde_Role = 5,
    Upgrade_MainHouse = 6,
    Upgrade_Trap = 7,
    Upgrade_Commonunity = 8,
    MoppingLevel = 9,
    LookAD = 10,
    UpStar_Role = 11,
    UpExp_MainHouse = 12,
    GetGoods = 13,
    BuySellGoods = 14,
    BuySellWoods = 15,
    BuySellFrags = 16,
    Unlock_Commonunity = 17,
    AllFightingPower = 18,
    RoleFightingPower = 19,
    TrapFightingPower = 20,
    Recruit = 21,
    EntertBattle = 22,
};

/// Feature ids of the battle modes, the second argument of `ComplentBattle` and `EntertBattle`.
namespace ModeFuncID {
constexpr int MainLevel = 100;
constexpr int DebuffInstance = 134;
constexpr int ExpeditionInstance = 137;
constexpr int MiningMode = 144;
constexpr int CharFragInstance = 147;
}  // namespace ModeFuncID
