#pragma once

/// What an account-wide buff (`CommonBuffConfig.BuffType`) does. The strength of a type is
/// the sum of its active buffs' values, each with the values of the active `ComBuffAdd`
/// buffs whose `Arg0` names it.
enum class ComBuffTP {
    DOUBLE_ATK = 1,
    DOUBLE_HOUSE_HP = 2,
    BANK_UP = 3,
    BATTLE_MAIN_UP = 4,
    MAX_CDDEL = 5,
    FREE_VIDEO_COUNT = 6,
    FREE_VIDEO_PRIVILEGE = 7,
    PHYSICAL_MAX_UP = 8,
    MOPPING_FAG_UP = 9,
    BANK_MAX_UP = 10,
    BATTLE_SPEEDUP = 11,
    Debuff_Up = 12,
    Expedition_Key = 13,
    MonthlyCardDayDiamondsAdd = 14,
    ComBuffAdd = 15,
    MonthlyCardDailyChallengeAdd = 16,
    MonthlyCardCharFragSweep = 17,
};
