#pragma once
#include <memory>
#include <optional>
#include <string>

#include "battle/modes/SceneGameMgr.h"
#include "config/StageConfig.h"
#include "framework/Singleton.h"

class BattleLevelData;
class BuffActionContr;

/// The game manager of the main-stage battles: it turns a description carrying a stage
/// row into a running battle (music, screens, pre-battle buffs, the scene, the battle
/// sides in their order, the battle screens, the pre-war buff choice and the guides) and
/// back again. One instance for the whole run; main thread only.
class MainGameMgr : public MenuSceneGameMgr, public NuvoFramework::Singleton::Singleton<MainGameMgr> {
public:
    static constexpr const char* SkillBarPath = "Prefabs/UI/MainBattle/Canvas_MainScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/MainBattle/Canvas_MainSceneHud";
    static constexpr const char* WarBuffPath = "Prefabs/UI/Community/WishTree/Canvas_WarBuffBattle";
    static constexpr const char* GuideHitPath = "Prefabs/UI/Tutorial/Canvas_SceneGuideHit";
    /// The first battle's guide, and the guide that counts it as done.
    static constexpr int FirstBattleGuide = 101001;
    static constexpr int FirstBattleSaveGuide = 1102;
    /// The guides that wait for a battle to start.
    static constexpr int BattleStartGuideGroup = 3;
    /// Unscaled seconds between the teardown and the scene's removal.
    static constexpr float SceneDestroyDelay = 0.025f;

    /// A copy of the stage being fought; empty while idle or when the row is missing.
    std::optional<StageConfig> CurStageConfig;
    /// Set by the power-up offer before the install: the roles get the common buff.
    bool IsAddComBuff = false;

    /// The battle manager's flags of the same names.
    bool GameIsStart() const;
    void SetGameIsStart(bool value);
    bool IsSuccess() const;
    void SetIsSuccess(bool value);

    /// Ignored while installed. Returns with the battle running, or waiting for the
    /// pre-war buff screen to close.
    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override;
    void RestartBattle() override;
    /// Opens the battle screens, announces the start (or leaves that to the pre-war buff
    /// screen) and starts the guides.
    void StartBattle() override;
    /// Only the flags and the description's result: the callbacks show the result.
    void EndBattle(bool aIsSuccess) override;
    /// Ignored while idle. The scene goes at the clock's next tick after the teardown.
    void Uninstall() override;
    /// The battle quit as lost: `onExit`, `onShowExtraUI` when set, then `Uninstall`.
    /// Ignored while idle.
    void Exit() override;

    /// Gives a buff at once to the characters of the target kind (`BuffObjType`) that
    /// exist now; later ones do not get it. The control of the last target tried, or
    /// null (always null for the house).
    BuffActionContr* BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID);
    /// Records a buff in the battle sides' tables for a battle not started yet. `ofID` -1
    /// names no single target.
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

private:
    void LoadBattleScene();
    void LoadBattleSceneEnd();
    /// The friend bonds, the house fitments and the hospital, in that order.
    void ReadyStartBuff();
    void FadeEnd();
    void TrackAllEnterMainLevelByAdjust();
    void TrackEnterMainLevelByAdjust(int levelId, const char* iosToken, const char* gpToken);
};
