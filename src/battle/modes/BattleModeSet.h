#pragma once
#include "battle/BattleTP.h"

class ABGameMgr;
class ABBattleEnemyMgr;
class ABBattleHouseMgr;
class ABBattlePlayerMgr;

/// The four managers of one battle mode, as the battle manager and the facades select
/// them. A value outside the modes selects the main battle's set.
struct BattleModeSet {
    ABGameMgr* game;
    ABBattleEnemyMgr* enemy;
    ABBattleHouseMgr* house;
    ABBattlePlayerMgr* player;

    static BattleModeSet Of(BattleTP battleTP);
};
