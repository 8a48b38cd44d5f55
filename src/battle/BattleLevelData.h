#pragma once
#include <functional>
#include <map>
#include <memory>

/// The description of one battle: the level it is fought on, the line-up, the result and
/// the callbacks of its mode. The line-up's records and the mode's configuration come
/// with the battle descriptions of the modes.
class BattleLevelData {
public:
    using Callback = std::function<void(BattleLevelData&)>;

    int levelId = 0;
    /// Role id to the role's battle site.
    std::map<int, int> battleCharacterIdToSite;
    /// Set by the mode when the battle ends: true on victory.
    bool battleResult = false;
    /// Enemies killed; the enemy side adds one per death.
    int totalKilledEnemy = 0;
    /// Invoked by the mode's install, on victory, on defeat and when the battle is quit.
    Callback onEnter, onSuccess, onFail, onExit;
    /// Optional: invoked after `onExit` to show a mode screen.
    Callback onShowExtraUI;

    static std::shared_ptr<BattleLevelData> CreateMainBattleBattleLevelData(int levelId, Callback onEnter = nullptr,
                                                                            Callback onSuccess = nullptr,
                                                                            Callback onFail = nullptr,
                                                                            Callback onExit = nullptr);
};
