/*
 * Turns a saved expedition level into what the battle and its screens need: rewards, buffs and a
 * checked background path. The reward is expanded from the stage row on first use, scaled by the
 * level row and kept in a saved field; the two lists are built on demand from the reward and the
 * level row and then reused.
 */
#include "data/progression/ExpeditionInstanceLevelData.h"

#include <cmath>

#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/ExpeditionInstanceStageConfig.h"
#include "config/StageConfig.h"
#include "data/items/ItemManager.h"
#include "data/progression/InstanceLevelTiers.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

ExpeditionInstanceLevelConfig* ExpeditionInstanceLevelData::Config() const {
    return Formula::GetConfig(ExpeditionInstanceLevelConfig::ConfigDic(), id);
}

const ExpeditionInstanceLevelData::ItemCountDic& ExpeditionInstanceLevelData::RewardDic() {
    // Expanding again could roll the drop groups differently, so a stored result, even an empty
    // one, is final.
    if (_RewardDic) return *_RewardDic;
    ItemCountDic expanded;
    if (ExpeditionInstanceStageConfig** stage = ExpeditionInstanceStageConfig::ConfigDic().TryGet(stageId))
        ItemManager::Instance().SplitAward((*stage)->Reward, 1, expanded);
    const ExpeditionInstanceLevelConfig* config = Config();
    ItemCountDic scaled;
    for (const auto& [itemId, count] : expanded) {
        const float* ratio = config ? config->RewardRatio.TryGet(itemId) : nullptr;
        // A ratio of 0.5 on a count of 5 gives 2.5, rounded up to 3; only a product of exactly 0
        // drops the item.
        const float value = (ratio ? *ratio : 1.0f) * static_cast<float>(count);
        if (value == 0) continue;
        scaled.Set(itemId, static_cast<int>(std::ceil(value)));
    }
    _RewardDic = std::move(scaled);
    return *_RewardDic;
}

const std::vector<ItemIDNum>& ExpeditionInstanceLevelData::RewardList() {
    // Built once, so a later change to `_RewardDic` would not show here.
    if (!_RewardList) {
        _RewardList.emplace();
        for (const auto& [itemId, count] : RewardDic()) _RewardList->push_back({itemId, count});
    }
    return *_RewardList;
}

const std::vector<ItemIDNum>& ExpeditionInstanceLevelData::RewardBuffList() {
    if (!_RewardBuffList) {
        _RewardBuffList.emplace();
        // Without a level row the list stays empty and is kept that way.
        if (const ExpeditionInstanceLevelConfig* config = Config())
            for (const auto& [buffId, count] : config->RewardBuff) _RewardBuffList->push_back({buffId, count});
    }
    return *_RewardBuffList;
}

std::string ExpeditionInstanceLevelData::CheckedBgPath() const {
    std::vector<std::string> candidates;
    if (StageConfig** stage = StageConfig::ConfigDic().TryGet(stageId)) {
        const std::string& all = (*stage)->BG;
        // Splits at commas and skips empty parts: "a,,b" gives "a" and "b".
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t comma = std::min(all.find(',', start), all.size());
            if (comma > start) candidates.push_back(all.substr(start, comma - start));
            start = comma + 1;
        }
    }
    for (const std::string& path : candidates)
        if (path == bgPath) return bgPath;
    // The generator draws from every cleared stage, not only the scaling one.
    if (InstanceLevelCandidates::FromProgress(true).IsBackground(bgPath)) return bgPath;
    // An empty path takes the fallback without a log entry.
    if (!bgPath.empty())
        Log::Error("ExpeditionInstanceLevelData: background " + bgPath + " is not one of stage " +
                       std::to_string(stageId) + "'s",
                   LogColor::red);
    return candidates.empty() ? std::string() : candidates.front();
}

}  // namespace NuvoFramework::Persistent
