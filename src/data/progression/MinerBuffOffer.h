#pragma once
#include <map>
#include <vector>

struct MinerRogPoolConfig;

/// The draws behind a mining buff offer. Main thread only (the game's shared generator).
namespace MinerBuffOffer {

/// The chance that the house pool helps a house at `ratio` of its maximum HP, when help
/// starts under `proba`: min(0.5, 1 - ratio) under it, 0 from it on.
float HouseHelpChance(float ratio, float proba);

/// The ids of `pool` and their weights for a run that chose buffs `chosen` times: the
/// entries up to the length of its `LevelWeight`; `dropMaxed` leaves out the buffs chosen
/// their `MaxNum` times.
void Entries(const MinerRogPoolConfig& pool, const std::map<int, int>& chosen, bool dropMaxed, std::vector<int>& ids,
             std::vector<int>& weights);

/// Appends `n` ids drawn without repeats from `ids` by `weights` (every id in order when
/// `n` covers them all). Lists of different lengths are logged for `poolId` and draw nothing.
void Draw(int poolId, std::vector<int> ids, std::vector<int> weights, int n, std::vector<int>& out);

}  // namespace MinerBuffOffer
