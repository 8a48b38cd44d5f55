#pragma once
#include "battle/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The main battle's house side. It holds the house buff table the main game manager
/// fills before the battle; building the house and its storeys from the scene comes with
/// the house feature, so today it does what every mode's house side does.
class MainBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<MainBattleHouseMgr> {};
