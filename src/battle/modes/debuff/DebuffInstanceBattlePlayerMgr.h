#pragma once
#include "battle/sides/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The debuff instance's line-up: the main rules without the seating buff.
class DebuffInstanceBattlePlayerMgr : public ABBattlePlayerMgr, public NuvoFramework::Singleton::Singleton<DebuffInstanceBattlePlayerMgr> {
};
