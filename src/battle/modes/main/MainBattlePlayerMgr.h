#pragma once
#include "battle/sides/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The main battle's line-up; the main game manager fills its buff tables. A power-up
/// offer's common buff 106 counts in the roles' attributes fixed at seating only.
class MainBattlePlayerMgr : public ABBattlePlayerMgr, public NuvoFramework::Singleton::Singleton<MainBattlePlayerMgr> {
protected:
    bool HoldsSeatingBuff() const override;
};
