/*
 * Connects the character-fragment mode to the shared pre-battle buff routines, passing its own
 * sides each time and refusing trap buffs when they are recorded, and copies the level row out of
 * the description.
 */
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"

#include <any>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/PreBattleBuffs.h"

void CharFragInstanceGameMgr::TakeLevel() {
    CurStageConfig.reset();
    if (!battleLevelData) return;
    // The pointer form of any_cast returns null on a type mismatch instead of throwing; the second
    // test covers a stored null row.
    if (const auto* row = std::any_cast<const CharFragInstanceLevelConfig*>(&battleLevelData->customConfig); row && *row)
        CurStageConfig = **row;
}

void CharFragInstanceGameMgr::ReadyStartBuff() {
    // This mode places no traps: their buffs would wait for the next main battle.
    if (battleLevelData) PreBattleBuffs::Ready(Sides(), *battleLevelData, false);
}

void CharFragInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID, false);
}

BuffActionContr* CharFragInstanceGameMgr::BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    return PreBattleBuffs::Give(Sides(), aBuffID, aLevel, aFrom, ofID);
}
