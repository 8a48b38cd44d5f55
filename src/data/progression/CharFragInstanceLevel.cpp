/*
 * Answers questions about one instance level by looking up its table row on every call and joining
 * it with live state: the cleared levels, the current main stage and the owned roles. Nothing is
 * cached here, so an answer can change from one call to the next. Where a method needs the row and
 * finds none, it returns an empty, null or false result.
 */
#include "data/progression/CharFragInstanceLevel.h"

#include <algorithm>
#include <numeric>

#include "config/CharFragInstanceLevelConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/StageConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr int UnlockByMainStageText = 510001;
constexpr int UnlockByLevelText = 521064;

// Only the key counts: an entry stored as false would still read as cleared. Without a record
// nothing is cleared.
bool Cleared(int levelId) {
    const CharFragInstanceManager& mode = CharFragInstanceManager::Instance();
    const CharFragInstanceLocalData* data = mode.LocalData();
    return data && data->IsLevelCmpDic.contains(levelId);
}
}  // namespace

const CharFragInstanceLevelConfig* CharFragInstanceLevel::Config() const {
    return CharFragInstanceLevelConfig::GetConfigByID(Id);
}

std::string CharFragInstanceLevel::LevelName() const {
    const CharFragInstanceLevelConfig* row = Config();
    return row ? Formula::FormatLanguage(row->Name) : std::string();
}

engine::Sprite* CharFragInstanceLevel::LevelUIBg() const {
    const CharFragInstanceLevelConfig* row = Config();
    return row ? IconSprites::Get(row->Icon) : nullptr;
}

bool CharFragInstanceLevel::UnlockedByMainStage() const {
    const CharFragInstanceLevelConfig* row = Config();
    // Strictly less: with 100005 required, the check fails while the current stage is 100005 and
    // passes from 100006.
    return row && row->UnlockByMainStage < MainLevelManager::Instance().CurStage();
}

bool CharFragInstanceLevel::UnlockedByLevel() const {
    const CharFragInstanceLevelConfig* row = Config();
    // A negative id stands for no requirement; 0 is looked up like any other id.
    return row && (row->UnlockByLevel < 0 || Cleared(row->UnlockByLevel));
}

bool CharFragInstanceLevel::IsComplete() const { return Cleared(Id); }

std::string CharFragInstanceLevel::UnlockDescByMainStage() const {
    const CharFragInstanceLevelConfig* row = Config();
    if (!row) return {};
    const int stage = row->UnlockByMainStage;
    const StageConfig* stageRow = StageConfig::GetConfigByID(stage);
    // The chapter is derived from the id when the stage has no row, so the text can still be
    // built.
    const int chapter = stageRow ? stageRow->Chapter : StageConfig::ChapterOfId(stage);
    // Stage 100005 in chapter 1 gives "1-5", since 100005 % 100 is 5.
    return Formula::FormatLanguage(UnlockByMainStageText, std::to_string(chapter) + "-" + std::to_string(stage % 100));
}

std::string CharFragInstanceLevel::UnlockDescByLevel() const {
    const CharFragInstanceLevelConfig* row = Config();
    if (!row) return {};
    CharFragInstanceLevelConfig* const* required = CharFragInstanceLevelConfig::ConfigDic().TryGet(row->UnlockByLevel);
    if (!required) return {};
    return Formula::FormatLanguage(UnlockByLevelText, Formula::FormatLanguage((*required)->Name));
}

std::vector<int> CharFragInstanceLevel::CharFragPool() const {
    const CharFragInstanceLevelConfig* row = Config();
    if (!row) return {};
    std::vector<int> pool(row->CharFragPool.begin(), row->CharFragPool.end());
    CharacterManager& roles = CharacterManager::Instance();
    // The stable form keeps the table's order inside both groups. A fragment without an item row
    // goes with the unowned ones.
    std::stable_partition(pool.begin(), pool.end(), [&roles](int fragId) {
        ItemConfig* const* item = ItemConfig::ConfigDic().TryGet(fragId);
        return item && roles.IsUnlockRole((*item)->Arg1);
    });
    return pool;
}

std::vector<int> CharFragInstanceLevel::RewardNumExtra() const {
    const CharFragInstanceLevelConfig* row = Config();
    if (!row) return {};
    CharacterManager& roles = CharacterManager::Instance();
    std::vector<int> amounts;
    for (const config::ExtraRewardCondition& condition : row->ExtraRewards()) {
        int qualified = 0;
        for (const RoleInfo* info : roles.GetRoleInfoList()) {
            const PlayerCharacterConfig* config = roles.GetRoleConfig(info->roleId, -1);
            if (config && config->Quality == row->CharQuality && info->roleLevel >= condition.level) ++qualified;
        }
        // Each condition counts the roles afresh, so one role can serve several. Two level-10
        // roles miss "three at level 10" (0) but meet "two at level 10" (its full amount).
        amounts.push_back(qualified >= condition.count ? condition.amount : 0);
    }
    return amounts;
}

int CharFragInstanceLevel::RewardNumExtraTotal() const {
    const std::vector<int> amounts = RewardNumExtra();
    return std::accumulate(amounts.begin(), amounts.end(), 0);
}

}  // namespace NuvoFramework::Persistent
