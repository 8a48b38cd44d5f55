/*
 * Passes enemy-side calls on to the manager of the mode being played. Install picks that manager
 * from BattleModeSet by the game's current battle type, so the type must be set beforehand. The
 * other calls test the pointer first and fall back to null, 0 or doing nothing.
 */
#include "battle/sides/BattleEnemyManager.h"

#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"

void BattleEnemyManager::Install() {
    CurBattleEnemyMsg = BattleModeSet::Of(SGameManager::Instance().CurBattleType).enemy;
    CurBattleEnemyMsg->Install();
}

// The pointer is kept, so later calls still reach the manager of the finished battle until the
// next Install.
void BattleEnemyManager::Uninstall() {
    if (CurBattleEnemyMsg) CurBattleEnemyMsg->Uninstall();
}

// Hands out the mode manager's own list, not a copy; fetch it again after an Install, which may
// select another manager.
std::vector<engine::Ref<CharacterActionControl>>* BattleEnemyManager::EnemyList() {
    return CurBattleEnemyMsg ? &CurBattleEnemyMsg->EnemyList : nullptr;
}

engine::Transform* BattleEnemyManager::EnemyRoot() {
    return CurBattleEnemyMsg ? CurBattleEnemyMsg->m_EnemyRoot.get() : nullptr;
}

int BattleEnemyManager::TargertNum() { return CurBattleEnemyMsg ? CurBattleEnemyMsg->TargertNum : 0; }

CharacterActionControl* BattleEnemyManager::CreateEnemyOne(int characterID, CharacterTP characterTP,
                                                           engine::Vector3 _pos, std::int64_t _attack,
                                                           std::int64_t _hp, int aLevel, int aStar) {
    return CurBattleEnemyMsg
               ? CurBattleEnemyMsg->CreateEnemyOne(characterID, characterTP, _pos, _attack, _hp, aLevel, aStar)
               : nullptr;
}

void BattleEnemyManager::AddEnemy(CharacterActionControl* soldierContr) {
    if (CurBattleEnemyMsg) CurBattleEnemyMsg->AddEnemy(soldierContr);
}

void BattleEnemyManager::RemoveEnemy(CharacterActionControl* soldierContr) {
    if (CurBattleEnemyMsg) CurBattleEnemyMsg->RemoveEnemy(soldierContr);
}

void BattleEnemyManager::EnemyDie(CharacterActionControl* characterContr) {
    if (CurBattleEnemyMsg) CurBattleEnemyMsg->EnemyDie(characterContr);
}

HD_SINGLETON_INSTANTIATE(BattleEnemyManager);
