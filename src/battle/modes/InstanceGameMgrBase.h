#pragma once
#include <memory>
#include <string>

#include "battle/ABGameMgr.h"
#include "battle/modes/BattleModeSet.h"

class BattleLevelData;

/// The instance modes' game manager: the main battle's steps over the mode's own sides,
/// without fades, traps, pre-war buff choice or guides. A mode names its screens and
/// reads its level from the battle description; main thread only.
class InstanceGameMgrBase : public ABGameMgr {
public:
    static constexpr const char* MusicName = "bg_chapter01";
    static constexpr const char* ScenePath = "SceneMain/GameMain";
    static constexpr const char* SceneName = "GameMain";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    /// Unscaled seconds between the teardown and the scene's removal.
    static constexpr float SceneDestroyDelay = 0.025f;

    /// From `Install` to `Uninstall`.
    bool isInite = false;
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

protected:
    struct Mode {
        const char* owner;
        BattleTP tp;
        const char* skillBarPath;
        const char* battleHudPath;
        /// Every other screen closes too at the teardown.
        bool closesAllAtTeardown = false;
    };
    explicit InstanceGameMgrBase(const Mode& mode) : mode_(mode) {}

    BattleModeSet Sides() const { return BattleModeSet::Of(mode_.tp); }
    const char* Owner() const { return mode_.owner; }

    /// Takes the level from `battleLevelData` (which may be null) and forgets any earlier one.
    virtual void TakeLevel() = 0;
    virtual void ForgetLevel() = 0;
    /// The background template of the level; empty for none.
    virtual std::string LevelBackground() = 0;
    /// Fills the sides' buff tables before they install.
    virtual void ReadyStartBuff() = 0;

private:
    void LoadBattleScene();
    void LoadBattleSceneEnd();

    Mode mode_;
};
