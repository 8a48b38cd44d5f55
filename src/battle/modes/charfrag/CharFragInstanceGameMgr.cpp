#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"

#include <any>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/PreBattleBuffs.h"

void CharFragInstanceGameMgr::TakeLevel() {
    CurStageConfig.reset();
    if (!battleLevelData) return;
    if (const auto* row = std::any_cast<const CharFragInstanceLevelConfig*>(&battleLevelData->customConfig); row && *row)
        CurStageConfig = **row;
}

void CharFragInstanceGameMgr::ReadyStartBuff() {
    if (battleLevelData) PreBattleBuffs::Ready(Sides(), *battleLevelData);
}

void CharFragInstanceGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(Sides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID);
}

BuffActionContr* CharFragInstanceGameMgr::BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    return PreBattleBuffs::Give(Sides(), aBuffID, aLevel, aFrom, ofID);
}
