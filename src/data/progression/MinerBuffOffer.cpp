/*
 * Turns a pool row into matching id and weight lists, then draws from them. `Entries` refills the
 * caller's lists, while `Draw` works on its own copies, so removing picked ids does not disturb
 * the caller.
 */
#include "data/progression/MinerBuffOffer.h"

#include <algorithm>
#include <numeric>

#include "config/MinerBuffConfig.h"
#include "config/MinerRogPoolConfig.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace MinerBuffOffer {

namespace {
int TimesChosen(const std::map<int, int>& chosen, int buffId) {
    const auto it = chosen.find(buffId);
    return it == chosen.end() ? 0 : it->second;
}
}  // namespace

// With `proba` 0.8, a ratio of 0.7 gives 0.3, and a ratio of 0.2 is capped at 0.5.
float HouseHelpChance(float ratio, float proba) { return ratio < proba ? std::min(0.5f, 1.0f - ratio) : 0.0f; }

void Entries(const MinerRogPoolConfig& pool, const std::map<int, int>& chosen, bool dropMaxed, std::vector<int>& ids,
             std::vector<int>& weights) {
    ids.clear();
    weights.clear();
    const std::size_t n = std::min(pool.Buff.size(), pool.LevelWeight.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int buffId = pool.Buff[i];
        const int times = TimesChosen(chosen, buffId);
        // Only buffs already chosen need their row. With `MaxNum` 3, two earlier choices keep the
        // entry and three drop it; a chosen id without a row is dropped too.
        if (dropMaxed && chosen.contains(buffId)) {
            const MinerBuffConfig* row = MinerBuffConfig::GetConfigByID(buffId);
            if (!row || times >= row->MaxNum) continue;
        }
        ids.push_back(buffId);
        weights.push_back(pool.CardWeight(static_cast<int>(i), times));
    }
}

void Draw(int poolId, std::vector<int> ids, std::vector<int> weights, int n, std::vector<int>& out) {
    if (ids.size() != weights.size()) {
        Log::ErrorF("黄金矿工  MinerRogPoolConfig->{0}随机ID数量与权重不一致", poolId);
        return;
    }
    if (n <= 0) return;
    if (static_cast<std::size_t>(n) >= ids.size()) {
        out.insert(out.end(), ids.begin(), ids.end());
        return;
    }
    long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
    for (int k = 0; k < n; ++k) {
        if (ids.empty()) {
            Log::ErrorF("黄金矿工  MinerRogPoolConfig->{0} 随机池没有ID了", poolId);
            return;
        }
        const int r = RandomHelper::RandomNumber(0, static_cast<int>(std::max(0LL, sum)) + 1);
        std::size_t pick = 0;
        long long running = 0;
        // Weights 2, 3, 5 and a roll of 4: the running sum goes 2, then 5, so the second id is
        // picked.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            running += weights[i];
            if (running >= r) {
                pick = i;
                break;
            }
        }
        out.push_back(ids[pick]);
        if (k == n - 1) break;
        // Keeps the total equal to the weights still listed: after that pick, 10 becomes 7.
        sum -= weights[pick];
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(pick));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace MinerBuffOffer
