#pragma once
#include <memory>

class BattleLevelData;

/// What a battle mode's game manager does for the battle manager.
class IGameMgr {
public:
    virtual ~IGameMgr() = default;
    virtual void Install(std::shared_ptr<BattleLevelData> battleLevelData) = 0;
    virtual void RestartBattle() = 0;
    virtual void StartBattle() = 0;
    virtual void EndBattle(bool aIsSuccess) = 0;
    virtual void Uninstall() = 0;
    virtual void Exit() = 0;
};
