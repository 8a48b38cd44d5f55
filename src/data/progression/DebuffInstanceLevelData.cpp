/*
 * Derives what is shown for one debuff-instance level from its ids and text fields: name,
 * background, boss icon and rewards. Most answers are worked out on each call, while the rewards
 * are computed once and kept in a map and a list that are filled together.
 */
#include "data/progression/DebuffInstanceLevelData.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "config/DebuffInstanceLevelConfig.h"
#include "config/DebuffInstanceStageConfig.h"
#include "config/SoldierConfig.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr std::string_view StagePrefix = "SceneMain/Stage/Stage";
constexpr const char* UIBgPrefix = "LoadImage/Stage/BGC";
}  // namespace

const DebuffInstanceLevelConfig* DebuffInstanceLevelData::Config() const {
    return DebuffInstanceLevelConfig::GetConfigByID(id);
}

std::string DebuffInstanceLevelData::LevelName() const {
    const DebuffInstanceLevelConfig* row = Config();
    return row ? Formula::FormatLanguage(row->Name, id) : std::string();
}

engine::Sprite* DebuffInstanceLevelData::LevelUIBg() const {
    const std::string_view path(bgPath);
    // "SceneMain/Stage/Stage12" becomes "LoadImage/Stage/BGC12"; a path with another start has no
    // background.
    if (!path.starts_with(StagePrefix)) return nullptr;
    const std::string_view digits = path.substr(StagePrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole remainder must be a number: "12a" or an empty rest gives null.
    if (error != std::errc() || end != digits.data() + digits.size()) return nullptr;
    return IconSprites::Get(UIBgPrefix + std::to_string(number));
}

bool DebuffInstanceLevelData::IsBossLevel() const {
    const DebuffInstanceLevelConfig* row = Config();
    return row && row->ID == DebuffInstanceManager::Instance().InstanceCount();
}

engine::Sprite* DebuffInstanceLevelData::BossIcon() const {
    int boss = 0;
    // Parsing stops at the first character that is not a digit, so only the leading id of the text
    // is used; text that does not start with a number gives null.
    const auto [end, error] = std::from_chars(bossEnemyIDList.data(), bossEnemyIDList.data() + bossEnemyIDList.size(), boss);
    if (error != std::errc()) return nullptr;
    const SoldierConfig* row = SoldierConfig::GetConfigByID(boss);
    return row ? IconSprites::Get(row->Icon) : nullptr;
}

const DebuffInstanceLevelData::RewardMap& DebuffInstanceLevelData::RewardDic() const {
    if (rewardBuilt_) return rewardDic_;
    // Set before the lookups, so a missing row is remembered as an empty result and not tried
    // again.
    rewardBuilt_ = true;
    rewardDic_.clear();
    rewardList_.clear();
    const DebuffInstanceLevelConfig* row = Config();
    const DebuffInstanceStageConfig* stage = DebuffInstanceStageConfig::GetConfigByID(stageId);
    if (!row || !stage) return rewardDic_;
    ItemManager::ItemCountDic split;
    ItemManager::Instance().SplitAward(stage->Reward, 1, split);
    for (const auto& [itemId, count] : split) {
        // Rounds up, so a fraction is never lost: a ratio of 1.5 on 3 items gives 4.5 and thus 5.
        const int scaled = static_cast<int>(std::ceil(row->RewardRatio * static_cast<float>(count)));
        rewardDic_.Set(itemId, scaled);
        rewardList_.emplace_back(itemId, scaled);
    }
    return rewardDic_;
}

const std::vector<std::pair<int, int>>& DebuffInstanceLevelData::RewardList() const {
    // Called for its side effect: it fills rewardList_ on first use.
    RewardDic();
    return rewardList_;
}

}  // namespace NuvoFramework::Persistent
