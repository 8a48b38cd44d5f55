/*
 * Runs the draws of one activity gacha and keeps its counters. In `GachaOne`, `NextPool` counts
 * the draw and picks the pool, `CheckHitTimeLimit` rests the drops at their limit, `GachaManager`
 * draws, and then the hit, the pro item and the hit reset are handled in that order. `GachaMulit`
 * repeats this and flags the record once at the end. `Init` has to size the counter lists first,
 * since the pro loops run over `gachaProCountList` and not over the config.
 */
#include "data/activities/GachaByTotalTimes.h"

#include <cctype>
#include <string>

#include "config/GachaByTotalTimesConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GachaManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

// Null for an index outside the list, so config lists of unequal length can be read with one
// index.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

/// The drop ids a pro entry names: every run of decimal digits, so "5001" never matches
/// an entry listing 50012.
std::vector<int> ProItemIds(const std::string& text) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < text.size();) {
        // The cast is needed because `isdigit` is undefined for negative values, which bytes of
        // non-ASCII text can have as plain `char`.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        try {
            ids.push_back(std::stoi(text.substr(i, end - i)));
        } catch (const std::out_of_range&) {
            // A number no drop id can be.
        }
        i = end;
    }
    return ids;
}

// Counters are raised before they are tested; a counter of 0 would fire for every period but 0.
bool Fires(int counter, int period) {
    // A period of 0 never fires; -1 divides every counter.
    return period != 0 && counter % period == 0;
}

void FlagRecord() {
    if (auto* data = GachaByTotalTimesManager::Instance().LocalData()) data->SaveFlag();
}

}  // namespace

const GachaByTotalTimesConfig* GachaByTotalTimes::Config() const { return Formula::GetConfig(GachaByTotalTimesConfig::ConfigDic(), id); }

void GachaByTotalTimes::Init() {
    const GachaByTotalTimesConfig* config = Config();
    if (!config) return;
    // Counts already there keep their values: going from one pro pool to two only appends a 0.
    if (gachaProCountList.size() < config->GachaProIds.size()) gachaProCountList.resize(config->GachaProIds.size(), 0);
    if (claimRecords.size() < config->GachaExtraRewardIDs.size()) claimRecords.resize(config->GachaExtraRewardIDs.size(), 0);
}

std::vector<ItemIDNum> GachaByTotalTimes::GachaMulit(int times, std::vector<int>& gachaIds, bool& isResetHitTime,
                                                     std::vector<ItemIDNum>& proItems) {
    std::vector<ItemIDNum> items;
    for (int i = 0; i < times; ++i) {
        const ItemIDNum item = GachaOne(gachaIds, isResetHitTime, proItems);
        // Draws without an item are left out, so the result can be shorter than `times`.
        if (item.ID != 0) items.push_back(item);
    }
    FlagRecord();
    return items;
}

// Needs an existing config row, which `GachaOne` checks before calling. Counters move before a
// pool is sought, so a draw that ends with -1 is counted too.
int GachaByTotalTimes::NextPool() {
    const GachaByTotalTimesConfig& config = *Config();
    ++gachaTotalCount;
    for (int& counter : gachaProCountList) ++counter;
    for (std::size_t i = 0; i < gachaProCountList.size(); ++i) {
        const int* period = At(config.GachaProCounts, static_cast<int>(i));
        if (!period || !Fires(gachaProCountList[i], *period)) continue;
        // The earliest pro pool that is due wins and restarts itself and all later ones. With
        // periods 10 and 50, draw 10 sets both counters to 0, so the second never gets to 50.
        for (std::size_t j = i; j < gachaProCountList.size(); ++j) gachaProCountList[j] = 0;
        const int* pool = At(config.GachaProIds, static_cast<int>(i));
        if (pool && *pool >= 0) return *pool;
        break;  // a negative pro pool draws from the normal pool
    }
    if (config.GachaNorIds.empty()) return -1;
    std::size_t normal = config.GachaNorIds.size() - 1;
    // Takes the first threshold not below the total, this draw included. With pools 11;12 and
    // thresholds 10;30, draw 10 uses pool 11 and draw 11 uses pool 12; draw 31 is past both and
    // stays with the last pool.
    for (std::size_t i = 0; i < config.GachaNorIdsCount.size() && i < config.GachaNorIds.size(); ++i)
        if (config.GachaNorIdsCount[i] >= gachaTotalCount) {
            normal = i;
            break;
        }
    return config.GachaNorIds[normal];
}

ItemIDNum GachaByTotalTimes::GachaOne(std::vector<int>& gachaIds, bool& isResetHitTime,
                                      std::vector<ItemIDNum>& proItems) {
    const GachaByTotalTimesConfig* config = Config();
    if (!config) return {};
    const int pool = NextPool();
    if (pool < 0) {
        Log::Error("策划检查：GachaByTotalTimesConfig " + std::to_string(id) + " 没有普通池", LogColor::red);
        return {};
    }
    gachaIds.push_back(pool);
    // Has to come before the draw, so that a drop which reached its limit in the previous draw
    // cannot come again, and one freed by a reset can.
    CheckHitTimeLimit();
    const DropBlock drop = GachaManager::Instance().Gacha(pool, curInUIGachaCount);
    ItemManager::ItemCountDic split;
    if (drop.ID != 0) ItemManager::Instance().DropItemSplit(drop.ID, drop.NUM, split);
    ItemIDNum result;
    // Only the first entry of the split is returned; an empty split leaves the item with id 0.
    if (!split.empty()) result = {split.begin()->first, split.begin()->second};
    // Counts the drop's own id, not the split item's, and one hit per draw whatever `NUM` is.
    AddHitTimeLimit(drop.ID, 1);
    // Looks at the drop of any pool, so luck in a normal pool also restarts the count: with period
    // 10 and a pro item at draw 5, the pro pool next fires at draw 15. The first matching entry
    // ends the search, so a draw adds at most one pro item.
    for (std::size_t i = 0; i < gachaProCountList.size() && i < config->GachaProItem.size(); ++i) {
        const std::vector<int> ids = ProItemIds(config->GachaProItem[i]);
        if (std::find(ids.begin(), ids.end(), drop.ID) == ids.end()) continue;
        for (std::size_t j = i; j < gachaProCountList.size(); ++j) gachaProCountList[j] = 0;
        proItems.push_back(result);
        break;
    }
    // Comes last to see this draw's hit. The flag is only ever set to true, so over several draws
    // it tells whether any of them reset the counters; the caller starts it at false.
    if (ResetHitTimeLimit()) isResetHitTime = true;
    return result;
}

void GachaByTotalTimes::ClaimReward(int index) {
    if (!At(claimRecords, index)) return;
    ++claimRecords[index];
    FlagRecord();
}

bool GachaByTotalTimes::IsClaimReward(int index) const {
    const int* claimed = At(claimRecords, index);
    return claimed && *claimed > 0;
}

// An index without a threshold is never complete.
bool GachaByTotalTimes::IsCompleteReward(int index) const {
    const GachaByTotalTimesConfig* config = Config();
    const int* needed = config ? At(config->GachaExtraRewardTotalTimes, index) : nullptr;
    return needed && gachaTotalCount >= *needed;
}

bool GachaByTotalTimes::HasRewardUnClaim() const {
    const GachaByTotalTimesConfig* config = Config();
    if (!config) return false;
    for (int i = 0; i < static_cast<int>(config->GachaExtraRewardIDs.size()); ++i)
        if (IsCompleteReward(i) && !IsClaimReward(i)) return true;
    return false;
}

int GachaByTotalTimes::GetHitTimeLimit(int dropId) const {
    const GachaByTotalTimesConfig* config = Config();
    const int* limit = config ? config->GachaHitTimeLimit.TryGet(dropId) : nullptr;
    if (!limit) return -1;
    auto hits = gachaHitTimes.find(dropId);
    // With a limit of 2, no recorded hits leave 2, one hit leaves 1, and five give 0 instead of
    // -3.
    return hits == gachaHitTimes.end() ? *limit : std::max(*limit - hits->second, 0);
}

int GachaByTotalTimes::GetHitTimeLimitConfigTotalCount() const {
    const GachaByTotalTimesConfig* config = Config();
    int total = 0;
    if (config)
        for (const auto& [drop, limit] : config->GachaHitTimeLimit) total += limit;
    return total;
}

int GachaByTotalTimes::GetHitTimeLimitConfigCurCount() const {
    int total = 0;
    for (const auto& [drop, hits] : gachaHitTimes) total += hits;
    return total;
}

void GachaByTotalTimes::CheckHitTimeLimit() {
    const GachaByTotalTimesConfig* config = Config();
    if (!config || config->GachaHitTimeLimit.empty()) return;
    GachaManager& gacha = GachaManager::Instance();
    // Normal and pro pools are both updated, since a limited drop may sit in either. Drops below
    // their limit are put back each time, so a reset needs no step of its own to free them.
    for (const config::IntList* pools : {&config->GachaNorIds, &config->GachaProIds})
        for (int pool : *pools)
            for (const auto& [drop, limit] : config->GachaHitTimeLimit) {
                auto hits = gachaHitTimes.find(drop);
                if (hits != gachaHitTimes.end() && hits->second >= limit) gacha.ExcludeDropContent(pool, drop);
                else gacha.IncludeDropContent(pool, drop);
            }
}

void GachaByTotalTimes::AddHitTimeLimit(int dropId, int amount) {
    const GachaByTotalTimesConfig* config = Config();
    if (config && config->GachaHitTimeLimit.ContainsKey(dropId)) gachaHitTimes[dropId] += amount;
}

bool GachaByTotalTimes::ResetHitTimeLimit() {
    const GachaByTotalTimesConfig* config = Config();
    if (!config) return false;
    // One listed drop below its limit, or without a limit, is enough to hold the reset back.
    for (int drop : config->ResetHitTimeLimitDropId) {
        const int* limit = config->GachaHitTimeLimit.TryGet(drop);
        auto hits = gachaHitTimes.find(drop);
        if (!limit || hits == gachaHitTimes.end() || hits->second < *limit) return false;
    }
    // Sets every counter to 0, also those of drops outside the reset list, and keeps the entries
    // in the map.
    for (auto& [drop, hits] : gachaHitTimes) hits = 0;
    return true;
}

}  // namespace NuvoFramework::Persistent
