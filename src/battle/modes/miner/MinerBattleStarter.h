#pragma once

/// Where the mining screens open a run's battle: the mining data decides the snapshot,
/// this puts it into a battle of the mining mode. Main thread only.
namespace MinerBattleStarter {

/// A fresh run on `stageId`, installed at once; false when a battle is already installed.
bool StartEnterBattle(int stageId);
/// The saved run, installed at once; false when no run is open or a battle is installed.
bool ContinueEnterBattle(int stageId);

}  // namespace MinerBattleStarter
