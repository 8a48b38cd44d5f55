#pragma once
#include <functional>

/// What reward splitting asks of the features above the player data: the cleared main
/// levels and the woodshed level (progress bonuses) and whether a role's single-character
/// activity has ended (filter 3). Their owners install these at start-up; until then the
/// levels are 0 and no activity has ended. Main thread only; cleared by the engine reset.
class RewardSplitSeam {
public:
    /// `MainLevelManager.LevelNum`.
    static void SetMainLevelNum(std::function<int()> fn);
    /// `WoodshedManager.Level`.
    static void SetWoodshedLevel(std::function<int()> fn);
    /// `ZarnetActivityManager.HasParticipateCharActivity` by role id.
    static void SetCharActivityEnded(std::function<bool(int)> fn);

    static int MainLevelNum();
    static int WoodshedLevel();
    static bool HasParticipateCharActivity(int roleId);
};
