#pragma once
#include <map>
#include <vector>

#include "battle/sides/IBattleEnemyMgr.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A battle mode's enemy side: its live enemies and the buffs every new enemy gets. The
/// operations here are what every mode shares; a mode adds its waves and its victory rule.
class ABBattleEnemyMgr : public IBattleEnemyMgr {
public:
    ABBattleEnemyMgr() { EnemyList.reserve(10); }

    std::vector<engine::Ref<CharacterActionControl>> EnemyList;
    /// Buff id to level.
    std::map<int, int> EnemyBridsBuffDic;
    engine::Ref<engine::Transform> m_EnemyRoot;
    /// The number of the stage's last enemy batch.
    int TargertNum = 0;

    void Install() override {}
    /// An enemy from soldier row `characterID` under `m_EnemyRoot`, registered with
    /// `AddEnemy`; null when its rows or template are missing.
    CharacterActionControl* CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                           std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar) override;
    /// Listed once; `EnemyBorn` is broadcast with it either way.
    void AddEnemy(CharacterActionControl* soldierContr) override;
    void RemoveEnemy(CharacterActionControl* soldierContr) override;
    /// Removes every enemy from the battle at once and forgets the side's tables.
    void Uninstall() override;
    /// Forgets the enemy, counts the kill in the battle's description and broadcasts
    /// `EnemyDie`; a mode ends the battle from here when its rule says so.
    void EnemyDie(CharacterActionControl* characterContr) override;
};
