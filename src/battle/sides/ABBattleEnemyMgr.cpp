/*
 * Keeps the list of a battle's live enemies and announces births and deaths to the rest of the
 * game. An enemy enters through `AddEnemy`, spawned here or made elsewhere, and leaves through
 * `EnemyDie`, which also counts the kill, or through `RemoveEnemy`, which does neither count nor
 * broadcast.
 */
#include "battle/sides/ABBattleEnemyMgr.h"

#include <algorithm>

#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

CharacterActionControl* ABBattleEnemyMgr::CreateEnemyOne(int characterID, CharacterTP characterTP,
                                                         engine::Vector3 _pos, std::int64_t _attack, std::int64_t _hp,
                                                         int aLevel, int aStar) {
    CharacterActionControl* enemy = CharacterActionControl::Spawn(characterID, m_EnemyRoot.get(), _pos, _attack, _hp,
                                                                  characterTP, CampTP::Enemy, aLevel, aStar);
    // A failed spawn is neither listed nor announced.
    if (!enemy) return nullptr;
    AddEnemy(enemy);
    return enemy;
}

void ABBattleEnemyMgr::AddEnemy(CharacterActionControl* soldierContr) {
    if (!soldierContr) return;
    CharacterRefs::AddOnce(EnemyList, soldierContr);
    // The arguments live on this stack frame, so a handler must not keep the pointer to them.
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(soldierContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyBorn, &args);
}

void ABBattleEnemyMgr::RemoveEnemy(CharacterActionControl* soldierContr) { CharacterRefs::Remove(EnemyList, soldierContr); }

void ABBattleEnemyMgr::Uninstall() {
    // Loops over a copy, so an enemy that takes itself off `EnemyList` while being destroyed
    // cannot invalidate the iteration.
    const auto enemies = EnemyList;
    for (const auto& e : enemies)
        if (e) e->DestroyDic();
    EnemyList.clear();
    EnemyBridsBuffDic.clear();
}

void ABBattleEnemyMgr::EnemyDie(CharacterActionControl* characterContr) {
    // Removal and count come before the broadcast: when the last enemy dies, handlers already find
    // the list empty and the total raised.
    RemoveEnemy(characterContr);
    if (const auto& data = SGameManager::Instance().battleLevelData) ++data->totalKilledEnemy;
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(characterContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyDie, &args);
}
