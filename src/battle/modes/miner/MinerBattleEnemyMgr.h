#pragma once
#include "battle/ABBattleEnemyMgr.h"
#include "framework/Singleton.h"

/// The mining mode's enemy side. Its waves and rules come with the mining mode; what
/// stands now is the run's experience bonus per soldier, which buffs raise and lower,
/// the flag of an open buff choice and the buffs every new enemy gets.
class MinerBattleEnemyMgr : public ABBattleEnemyMgr, public NuvoFramework::Singleton::Singleton<MinerBattleEnemyMgr> {
public:
    /// Adds `aAddPre` to the experience bonus rate per soldier; a negative rate takes it
    /// back. Nothing else resets it.
    void AddSoldierExpPre(float aAddPre) { oneSoldierExpAddPre += aAddPre; }

    float oneSoldierExpAddPre = 0;
    /// A buff choice is on screen; the choice clears it.
    bool IsShowSelectedBuff = false;

    void Uninstall() override {
        IsShowSelectedBuff = false;
        ABBattleEnemyMgr::Uninstall();
    }
};
