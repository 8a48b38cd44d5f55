/*
 * Plays the battles of an activity trial one after another, keeping one chain entry per trial id
 * in `chains`. `DoBattle` creates the entry and `StartBattle` installs the battle at its index,
 * with callbacks that find the entry again by id. When the battle's result step arrives,
 * `OnResultDone` either moves the index on and starts the next battle on a later tick, or hands
 * over to `Finish`. An entry exists exactly while its chain runs, so the lookup doubles as the
 * running check.
 */
#include "battle/modes/trial/TrialBattleRunner.h"

#include <any>
#include <memory>
#include <utility>

#include "battle/BattleTP.h"
#include "battle/SGameManager.h"
#include "config/TrialLevelConfig.h"
#include "data/activities/TrialLevelManager.h"
#include "framework/TimeTools.h"
#include "ui/core/UIManager.h"

namespace {

bool IsTrialMode(int type) {
    return type == static_cast<int>(BattleTP::Miner) || type == static_cast<int>(BattleTP::DebuffInstance);
}

}  // namespace

// The pointer is good until the entry is erased. Code that runs later, such as the callbacks,
// looks the entry up again instead of keeping it.
TrialBattleRunner::Chain* TrialBattleRunner::Find(int trialId) {
    auto it = chains.find(trialId);
    return it == chains.end() ? nullptr : &it->second;
}

int TrialBattleRunner::CurBattleIdx(int trialId) const {
    auto it = chains.find(trialId);
    return it == chains.end() ? -1 : it->second.curBattleIdx;
}

void TrialBattleRunner::DoBattle(int trialId, Callback onEnter, Callback onSuccess, Callback onFail, Callback onExit,
                                 Callback onShowExtraUI) {
    if (CurBattleIdx(trialId) >= 0) return;
    // The entry must exist before `StartBattle`, which reads its index from it and whose `onEnter`
    // is forwarded through it. If the first battle is refused the entry is removed again, and
    // `onShowExtraUI` is not called.
    chains[trialId] = Chain{0, false, std::move(onEnter), std::move(onSuccess), std::move(onFail), std::move(onExit),
                            std::move(onShowExtraUI)};
    if (!StartBattle(trialId)) chains.erase(trialId);
}

bool TrialBattleRunner::StartBattle(int trialId) {
    Chain* chain = Find(trialId);
    TrialLevel* record = TrialLevelManager::Instance().GetRecord(trialId);
    const TrialLevelConfig* config = record ? record->Config() : nullptr;
    if (!chain || !config || !record->CanBattle()) return false;
    const int idx = chain->curBattleIdx;
    // The index is checked against `Type` before it is used to read it. This also stops a chain
    // whose next battle has another mode.
    if (idx < 0 || static_cast<std::size_t>(idx) >= config->Type.size() || !IsTrialMode(config->Type[idx])) return false;
    SGameManager& game = SGameManager::Instance();
    if (game.isInite) return false;
    chain->won = false;

    auto forward = [this, trialId](Callback Chain::*slot) {
        return [this, trialId, slot](BattleLevelData& data) {
            if (Chain* c = Find(trialId); c && c->*slot) (c->*slot)(data);
        };
    };
    Callback onSuccess = [this, trialId, config, forward](BattleLevelData& data) {
        // Records the win before the caller's callback runs, because `OnResultDone` decides by
        // this flag. The index passed to the win screen is still that of the battle just won,
        // since it moves on later.
        if (Chain* c = Find(trialId)) c->won = true;
        forward(&Chain::onSuccess)(data);
        UIManager::Instance().Show(WinPath, {std::any(config), std::any(CurBattleIdx(trialId))});
    };
    Callback onFail = [forward](BattleLevelData& data) {
        forward(&Chain::onFail)(data);
        UIManager::Instance().Show(FailPath);
    };
    Callback onResult = [this, trialId](BattleLevelData& data) { OnResultDone(trialId, data); };
    auto data = BattleLevelData::CreateByTrial(*config, idx, forward(&Chain::onEnter), std::move(onSuccess),
                                               std::move(onFail), forward(&Chain::onExit), std::move(onResult));
    if (!data) return false;
    game.Install(data, static_cast<BattleTP>(config->Type[idx]));
    // Counted after the install, so a battle refused by one of the checks above uses up none of
    // the day's battles.
    record->CountBattle();
    return true;
}

void TrialBattleRunner::OnResultDone(int trialId, BattleLevelData& data) {
    Chain* chain = Find(trialId);
    if (!chain) return;
    const TrialLevel* record = TrialLevelManager::Instance().GetRecord(trialId);
    const TrialLevelConfig* config = record ? record->Config() : nullptr;
    // With two entries in `LevelId`, a win at index 0 goes on because 1 < 2, and a win at index 1
    // ends the chain because 2 < 2 is false.
    const bool more = chain->won && config &&
                      static_cast<std::size_t>(chain->curBattleIdx) + 1 < config->LevelId.size();
    if (!more) {
        Finish(trialId, data);
        return;
    }
    ++chain->curBattleIdx;
    // The finished battle is still being torn down: the next one starts on a later tick,
    // holding its own copy of the description for the chain's end.
    auto last = std::make_shared<BattleLevelData>(data);
    TimeTools::DelayPlayFunction(
        0, [this, trialId, last] {
            // The next battle may be refused here, for instance when the day's battles are used
            // up. The chain then ends with the description of the battle that was played, although
            // the index has already moved on.
            if (Find(trialId) && !StartBattle(trialId)) Finish(trialId, *last);
        },
        true, true);
}

void TrialBattleRunner::Finish(int trialId, BattleLevelData& data) {
    Chain* chain = Find(trialId);
    if (!chain) return;
    // The callback is moved out and the entry erased before the call. The caller may therefore
    // start the same trial again from inside it, and a second `Finish` finds no entry and does
    // nothing.
    Callback done = std::move(chain->onShowExtraUI);
    chains.erase(trialId);
    if (done) done(data);
}

HD_SINGLETON_INSTANTIATE(TrialBattleRunner);
