#pragma once
#include <any>
#include <vector>

class BattleSkillBulletControl;

/// What a bullet holds of each element it hosts.
class BattleSkillActionInterface {
public:
    using ObjArray = std::vector<std::any>;

    virtual ~BattleSkillActionInterface() = default;
    /// Binds the action to `bullet` and listens for the element's start id.
    virtual void StartAction(BattleSkillBulletControl* bullet) = 0;
    /// Withdraws the action from its bullet, stops it and returns it to its pool.
    virtual void RecoveryDestroy() = 0;
    /// Stops the action; with `IsToNext` it passes on as if done.
    virtual void StopAction(bool IsToNext) = 0;
    /// The element's number within its bullet.
    virtual int Idx() const = 0;
};
