#pragma once
#include <memory>

#include "battle/ABGameMgr.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "framework/Singleton.h"

class BattleLevelData;

/// The game manager of the battles on the expedition map: the main battle's steps over
/// this mode's sides, without fades, traps, pre-war buff choice, guides or attribution
/// events, with the buffs gathered on the map added to the usual pre-battle buffs. One
/// instance for the whole run; main thread only.
class ExpeditionInstanceGameMgr : public ABGameMgr,
                                  public NuvoFramework::Singleton::Singleton<ExpeditionInstanceGameMgr> {
public:
    static constexpr const char* MusicName = "bg_chapter01";
    static constexpr const char* ScenePath = "SceneMain/GameMain";
    static constexpr const char* SceneName = "GameMain";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static constexpr const char* SkillBarPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceSceneHud";
    /// Unscaled seconds between the teardown and the scene's removal.
    static constexpr float SceneDestroyDelay = 0.025f;

    /// From `Install` to `Uninstall`.
    bool isInite = false;
    /// The map point being fought (the description's custom data); null while idle.
    std::shared_ptr<ExpeditionInstanceLevelData> curLevelData;
    std::shared_ptr<BattleLevelData> battleLevelData;
    /// Set once the first battle scene has loaded; never cleared.
    bool IsLoadEnd = false;

    /// Ignored while installed. Returns with the battle running.
    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override;
    void RestartBattle() override;
    /// Opens the battle screens and announces the start.
    void StartBattle() override;
    void EndBattle(bool aIsSuccess) override;
    /// Ignored while idle. Closes the battle screens, then every screen; the scene goes at
    /// the clock's next tick after the teardown.
    void Uninstall() override;
    /// The battle quit as lost: `onExit`, `onShowExtraUI` when set, then `Uninstall`.
    /// Ignored while idle.
    void Exit() override;

    /// Records a buff in this mode's sides' tables: trap buffs record nothing, and a
    /// random role's buffs go under its id without the sign (hired roles are negative).
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

private:
    void LoadBattleScene();
    void LoadBattleSceneEnd();
    void ReadyStartBuff();
};
