#pragma once
#include <memory>
#include <optional>

#include "battle/ABGameMgr.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "framework/Singleton.h"

class BattleLevelData;
class BuffActionContr;

/// The game manager of the character-fragment instance battles: the main battle's steps
/// and pre-battle buffs over this mode's sides, without fades, trap manager, pre-war buff
/// choice or guides. One instance for the whole run; main thread only.
class CharFragInstanceGameMgr : public ABGameMgr, public NuvoFramework::Singleton::Singleton<CharFragInstanceGameMgr> {
public:
    static constexpr const char* MusicName = "bg_chapter01";
    static constexpr const char* ScenePath = "SceneMain/GameMain";
    static constexpr const char* SceneName = "GameMain";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static constexpr const char* SkillBarPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceSceneHud";
    /// Unscaled seconds between the teardown and the scene's removal.
    static constexpr float SceneDestroyDelay = 0.025f;

    /// From `Install` to `Uninstall`.
    bool isInite = false;
    /// A copy of the level being fought; empty while idle or when the row is missing.
    std::optional<CharFragInstanceLevelConfig> CurStageConfig;
    std::shared_ptr<BattleLevelData> battleLevelData;
    /// Set once the first battle scene has loaded; never cleared.
    bool IsLoadEnd = false;

    /// Ignored while installed. Returns with the battle running.
    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override;
    void RestartBattle() override;
    /// Opens the battle screens and announces the start.
    void StartBattle() override;
    void EndBattle(bool aIsSuccess) override;
    /// Ignored while idle. The scene goes at the clock's next tick after the teardown.
    void Uninstall() override;
    /// The battle quit as lost: `onExit`, `onShowExtraUI` when set, then `Uninstall`.
    /// Ignored while idle.
    void Exit() override;

    /// As the main battle's, over this mode's sides.
    BuffActionContr* BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID);
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

private:
    void LoadBattleScene();
    void LoadBattleSceneEnd();
    void ReadyStartBuff();
};
