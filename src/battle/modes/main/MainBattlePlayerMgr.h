#pragma once
#include "battle/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The main battle's player side. It holds the role, per-role and summoned-soldier buff
/// tables the main game manager fills before the battle; seating the roles comes with
/// the line-up feature, so today it does what every mode's player side does.
class MainBattlePlayerMgr : public ABBattlePlayerMgr,
                            public NuvoFramework::Singleton::Singleton<MainBattlePlayerMgr> {};
