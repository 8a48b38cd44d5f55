#pragma once
#include <memory>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/ABGameMgr.h"
#include "battle/BattleTP.h"
#include "framework/Singleton.h"

/// What every mode's game manager does before the modes bring their scenes, HUDs,
/// waves and houses: it keeps the description, invokes its callbacks, installs and
/// uninstalls the battle sides, starts the fight and announces it.
class StandInGameMgrBase : public ABGameMgr {
public:
    /// Ignored while installed.
    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override;
    void RestartBattle() override;
    /// Broadcasts `SceneReadyEnd`, then `StartGame`.
    void StartBattle() override;
    /// Records the result in the description.
    void EndBattle(bool aIsSuccess) override;
    /// Ignored when not installed.
    void Uninstall() override;
    /// A lost result, then `onExit`, `onShowExtraUI` when set, and the uninstall.
    void Exit() override;

private:
    bool isInstalled_ = false;
    std::shared_ptr<BattleLevelData> data_;
};

/// One stand-in manager per mode and side, each its own singleton. The main battle has
/// its own game manager (modes/main/); every mode has its own house and player sides.
template <BattleTP Mode>
class StandInGameMgr : public StandInGameMgrBase, public NuvoFramework::Singleton::Singleton<StandInGameMgr<Mode>> {};
template <BattleTP Mode>
class StandInBattleEnemyMgr : public ABBattleEnemyMgr,
                              public NuvoFramework::Singleton::Singleton<StandInBattleEnemyMgr<Mode>> {};



