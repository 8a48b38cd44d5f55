/*
 * Gives each battle mode a fixed number, 0 to 5.
 */
#pragma once
/// The battle modes.
enum class BattleTP {
    MainBattle = 0,
    Miner = 1,
    DebuffInstance = 2,
    ExpeditionInstance = 3,
    SkillPreview = 4,
    CharFragInstance = 5,
};
