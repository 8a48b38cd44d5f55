#pragma once
#include <memory>

#include "battle/BattleLevelData.h"
#include "battle/BattleTP.h"
#include "framework/Singleton.h"

/// The battle in progress. So far it keeps the installed battle; the battle itself
/// comes with the battle core.
class SGameManager : public NuvoFramework::Singleton::Singleton<SGameManager> {
public:
    /// Does nothing while a battle is installed.
    void Install(std::shared_ptr<BattleLevelData> levelData, BattleTP battleTP);
    bool IsInstalled() const { return levelData_ != nullptr; }
    const BattleLevelData* LevelData() const { return levelData_.get(); }
    BattleTP CurBattleTP() const { return battleTP_; }

    /// The battle's speed factor, chosen by the speed toggle.
    float IdleGameTimeScale() const { return idleGameTimeScale_; }
    void SetIdleGameTimeScale(float scale) { idleGameTimeScale_ = scale; }
    /// Holds or resumes the battle, as a pop-up over it does.
    void PuseGame(bool pause) { isPuse_ = pause; }
    bool IsPuse() const { return isPuse_; }

private:
    std::shared_ptr<BattleLevelData> levelData_;
    BattleTP battleTP_ = BattleTP::MainBattle;
    float idleGameTimeScale_ = 1;
    bool isPuse_ = false;
};
