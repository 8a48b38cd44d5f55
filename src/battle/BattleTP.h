#pragma once

/// The battle modes.
enum class BattleTP { MainBattle = 0 };
