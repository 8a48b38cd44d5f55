/*
 * Gives the expedition instance its own house side, with its own rule for HouseDefensiveMin.
 */
#pragma once
#include "battle/sides/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The expedition instance's house side.
class ExpeditionInstanceBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<ExpeditionInstanceBattleHouseMgr> {
protected:
    int HouseDefensiveMin(const CommonData& common) const override;
};
