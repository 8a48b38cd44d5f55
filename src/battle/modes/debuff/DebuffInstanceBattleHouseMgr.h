/*
 * Gives the debuff instance its own house side, with its own rule for HouseDefensiveMin.
 */
#pragma once
#include "battle/sides/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The debuff instance's house side.
class DebuffInstanceBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<DebuffInstanceBattleHouseMgr> {
protected:
    int HouseDefensiveMin(const CommonData& common) const override;
};
