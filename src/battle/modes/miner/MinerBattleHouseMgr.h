#pragma once
#include "battle/sides/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The mining house: a run goes on over battles, so the house starts with the HP the run
/// stored at its last wave, below its maximum, and keeps it.
class MinerBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<MinerBattleHouseMgr> {
protected:
    int HouseDefensiveMin(const CommonData& common) const override;
    /// Maximum HP as the main house, HP the run's stored `HouseHp`, not filled up.
    void OnSceneReadyEnd(MsgArgs* args) override;
    /// The result goes through the mining game manager, which closes the battle screens.
    void AfterHouseLost() override;
};
