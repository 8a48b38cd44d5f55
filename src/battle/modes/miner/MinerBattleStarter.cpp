/*
 * Wraps the run handed out by the mining data in a battle description and installs it for the
 * mining mode.
 */
#include "battle/modes/miner/MinerBattleStarter.h"

#include <memory>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "data/progression/MinerManager.h"

namespace MinerBattleStarter {

namespace {
// A null run means there is nothing to open, and the game manager is left untouched.
bool Open(std::shared_ptr<MinerBattleData> run) {
    if (!run) return false;
    SGameManager::Instance().Install(BattleLevelData::CreateMinerInstanceBattleLevelData(std::move(run)),
                                     BattleTP::Miner);
    return true;
}
}  // namespace

bool StartEnterBattle(int stageId) {
    // A battle already running keeps the record's run as it is.
    if (SGameManager::Instance().isInite) return false;
    return Open(MinerManager::Instance().StartEnterBattle(stageId));
}

bool ContinueEnterBattle(int stageId) {
    // Comes before the request for the run, so a refused call does not reach the mining data.
    if (SGameManager::Instance().isInite) return false;
    return Open(MinerManager::Instance().ContinueEnterBattle(stageId));
}

}  // namespace MinerBattleStarter
