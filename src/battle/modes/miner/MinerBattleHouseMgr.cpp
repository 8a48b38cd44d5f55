/*
 * Sends a lost house to the shared result step, which reports by `IsSuccess`.
 */
#include "battle/modes/miner/MinerBattleHouseMgr.h"

#include "battle/modes/miner/MinerGameMgr.h"

void MinerBattleHouseMgr::AfterHouseLost() { MinerGameMgr::Instance().EndShowUI(); }
