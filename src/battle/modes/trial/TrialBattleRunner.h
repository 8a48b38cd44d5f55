#pragma once
#include "data/ResPath.h"
#include <map>

#include "battle/level/BattleLevelData.h"
#include "framework/Singleton.h"

/// Runs an activity trial's chain of battles: each battle of the trial's `LevelId` in
/// turn while the previous one was won and the day has battles left, each counted in
/// the trial's record, with the trial's result screens and the caller's callbacks. A
/// chain that has started always ends through the caller's `onShowExtraUI`, with the
/// last battle's description. Main thread only.
class TrialBattleRunner : public NuvoFramework::Singleton::Singleton<TrialBattleRunner> {
public:
    using Callback = BattleLevelData::Callback;
    static constexpr const char* WinPath = ResPath::UI::UICOMBINATIONACTIVITYTRIALWIN;
    static constexpr const char* FailPath = ResPath::UI::UICOMBINATIONACTIVITYTRIALFAIL;

    /// Starts the chain of trial `trialId` at its first battle; ignored while the trial's
    /// chain runs. A first battle that cannot start (no record, a mode other than the
    /// miner or debuff battle, no battle left today, a battle installed) leaves it idle.
    void DoBattle(int trialId, Callback onEnter, Callback onSuccess, Callback onFail, Callback onExit,
                  Callback onShowExtraUI);
    /// The index of the trial's running battle; -1 when its chain is idle.
    int CurBattleIdx(int trialId) const;

private:
    struct Chain {
        int curBattleIdx = -1;
        /// The running battle was won; the modes clear the description's result when left.
        bool won = false;
        Callback onEnter, onSuccess, onFail, onExit, onShowExtraUI;
    };
    /// Starts the battle at the chain's index; false when it cannot start.
    bool StartBattle(int trialId);
    /// The result step: the next battle after a win, else the end of the chain.
    void OnResultDone(int trialId, BattleLevelData& data);
    void Finish(int trialId, BattleLevelData& data);
    Chain* Find(int trialId);

    std::map<int, Chain> chains;
};

HD_SINGLETON_EXTERN(TrialBattleRunner);
