#pragma once
#include <map>
#include <vector>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/ISceneManager.h"
#include "framework/Singleton.h"

/// The current battle mode's enemy side, for code that does not know the mode. Every
/// member forwards to the mode manager that the last `Install` selected; before the
/// first `Install` the lists read as null and the operations do nothing.
class BattleEnemyManager : public NuvoFramework::Singleton::Singleton<BattleEnemyManager>, public ISceneManager {
public:
    ABBattleEnemyMgr* CurBattleEnemyMsg = nullptr;
    /// Buff id to level. The facade's own table: mode managers give new enemies theirs.
    std::map<int, int> EnemyBridsBuffDic;

    /// Selects the mode manager of the battle's mode and installs it.
    void Install() override;
    void Uninstall() override;
    void OnUpdate() override {}

    std::vector<engine::Ref<CharacterActionControl>>* EnemyList();
    engine::Transform* EnemyRoot();
    int TargertNum();

    CharacterActionControl* CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                           std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar);
    void AddEnemy(CharacterActionControl* soldierContr);
    void RemoveEnemy(CharacterActionControl* soldierContr);
    void EnemyDie(CharacterActionControl* characterContr);
};

HD_SINGLETON_EXTERN(BattleEnemyManager);
