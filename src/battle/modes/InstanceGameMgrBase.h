#pragma once
#include <memory>
#include <string>

#include "battle/modes/BattleModeSet.h"
#include "battle/modes/SceneGameMgr.h"

class BattleLevelData;

/// The instance modes' game manager: the main battle's steps over the mode's own sides,
/// without fades, traps, pre-war buff choice or guides. A mode names its screens and
/// reads its level from the battle description; main thread only.
class InstanceGameMgrBase : public MenuSceneGameMgr {
public:
    /// Unscaled seconds between the teardown and the scene's removal.
    static constexpr float SceneDestroyDelay = 0.025f;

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
