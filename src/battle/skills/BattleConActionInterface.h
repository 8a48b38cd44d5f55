#pragma once

class BattlePassiveSkillControl;

/// What a passive skill holds of each of its conditions.
class BattleConActionInterface {
public:
    virtual ~BattleConActionInterface() = default;
    /// Whether the condition holds now.
    virtual bool IsCanLauncher() = 0;
    /// Starts counting again.
    virtual void ResetCon() = 0;
    /// Stops listening, forgets the passive skill and returns the action to its pool.
    virtual void RecoveryDestroy() = 0;
    /// Binds the action to `passive` and starts listening.
    virtual void StartAction(BattlePassiveSkillControl* passive) = 0;
};
