#pragma once
#include <memory>
#include <optional>

#include "battle/modes/SceneGameMgr.h"
#include "config/MinerSatageConfig.h"
#include "data/progression/MinerBattleData.h"
#include "framework/Singleton.h"

class BattleLevelData;
namespace engine {
class Template;
}

/// The game manager of the mining runs: it copies the run's snapshot, loads the battle
/// scene in the background, installs the sides, re-applies the buffs chosen earlier in the
/// run, applies each new choice at once, hands the result to the description's callbacks
/// and, at the end, brings back the home screen. One instance for the whole run; main
/// thread only.
class MinerGameMgr : public MenuSceneGameMgr, public NuvoFramework::Singleton::Singleton<MinerGameMgr> {
public:
    static constexpr const char* SkillBarPath = "Prefabs/UI/Miner/Canvas_MinerScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/Miner/Canvas_MinerSceneHud";
    static constexpr const char* FirstJoinKey = "join_Unrivaled_1";
    /// Unscaled seconds between an abort's teardown and the return to the home screen.
    static constexpr float ExitDelay = 0.2f;

    /// The stage being fought (the description's `levelId`).
    int MinerID = 0;
    /// A copy of the stage's row; empty while idle or when the row is missing.
    std::optional<MinerSatageConfig> CurMinerConfig;
    /// Set before `Install` to frame the scene load with the fade; cleared at the start.
    bool isContinue = false;
    /// This battle's copy of the run, made at the first install and reused after.
    std::shared_ptr<MinerBattleData> battleData;

    /// Ignored while installed. Returns before the scene exists: the battle starts on the
    /// frame the load completes.
    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override;
    void RestartBattle() override;
    /// Installs the sides, opens the battle screens, re-applies the run's buffs and
    /// announces the start.
    void StartBattle() override;
    void EndBattle(bool aIsSuccess) override;
    /// Ignored while idle. The scene stays until `SeceneToUI`.
    void Uninstall() override;
    /// The run left: `onExit`, the teardown, and the home screen a moment later. Ignored
    /// while idle.
    void Exit() override;

    /// Closes the battle screens and hands the result to `onSuccess` or `onFail`.
    void EndShowUI();
    /// Removes the battle scene and brings back the top bar, the menu buttons and the
    /// description's extra screen.
    void SeceneToUI();
    /// The player chose mining buff `_id` (a `MinerBuffConfig` id) for the rest of the run.
    void SelectedBuff(int _id);
    /// A choice that had nothing to offer: its threshold is passed without a buff, so the
    /// next kill does not offer it again.
    void SelectedNoBuff();

    /// Records a buff in the sides' tables for the battle about to start. `ofID` -1 names
    /// no single target; kinds 801 to 899 go to the seated roles of that position type.
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);
    /// Records a buff and gives it at once to the characters of its target kind.
    void BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID);
    /// Forgets a buff in the tables and takes it off the characters of its target kind.
    void BattleRemoveBuff(int aBuffID, int aFrom, int ofID);

    /// The target id a mining buff is given and taken with: the buff's own id for the
    /// position kinds (801 to 899), else -1 (every target of its kind).
    static int TargetIdOf(int miningBuffId, int buffFrom);

private:
    void IniteBattleData();
    void LoadBattleScene();
    void LoadBattleSceneEnd(int generation, const engine::Template* scene);
    void ReadyStartBuff();
    void TrackFirstJoin();

    /// Counts installs, so that a load finishing after its battle ended does nothing.
    int loadGeneration = 0;
};
