#pragma once
#include <memory>

#include "battle/ABGameMgr.h"

class BattleLevelData;

/// A mode's game manager that does nothing: it stands as the current mode, holding the
/// battle scene, while the test runs the fight itself.
struct IdleGameMgr : ABGameMgr {
    void Install(std::shared_ptr<BattleLevelData>) override {}
    void RestartBattle() override {}
    void StartBattle() override {}
    void EndBattle(bool) override {}
    void Uninstall() override {}
    void Exit() override {}
};
