#pragma once
#include "battle/sides/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The character-fragment instance's line-up: the main rules without the seating buff.
class CharFragInstanceBattlePlayerMgr : public ABBattlePlayerMgr, public NuvoFramework::Singleton::Singleton<CharFragInstanceBattlePlayerMgr> {
};
