#pragma once
#include "battle/sides/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The main battle's house side; the main game manager fills its buff table.
class MainBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<MainBattleHouseMgr> {};
