/*
 * Forwards the main battle's buff calls to PreBattleBuffs together with the main battle's sides.
 * Readying is skipped without a level description, while sending passes the description's raw
 * pointer even when it is null.
 */
#include "battle/modes/PreBattleBuffs.h"
#include "battle/modes/main/MainGameMgr.h"

namespace {
BattleModeSet MainSides() { return BattleModeSet::Of(BattleTP::MainBattle); }
}  // namespace

void MainGameMgr::ReadyStartBuff() {
    if (battleLevelData) PreBattleBuffs::Ready(MainSides(), *battleLevelData);
}

void MainGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    PreBattleBuffs::Send(MainSides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID);
}

BuffActionContr* MainGameMgr::BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    return PreBattleBuffs::Give(MainSides(), aBuffID, aLevel, aFrom, ofID);
}
