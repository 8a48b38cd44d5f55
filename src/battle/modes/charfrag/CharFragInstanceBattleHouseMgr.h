#pragma once
#include "battle/sides/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The character-fragment instance's house side: the main house's rules.
class CharFragInstanceBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<CharFragInstanceBattleHouseMgr> {};
