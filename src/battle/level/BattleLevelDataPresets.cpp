// The descriptions built from configuration rows rather than the player's formations:
// the skill preview and the trial battles.
#include <algorithm>
#include <string>

#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "battle/BattleTP.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "config/MinerSatageConfig.h"
#include "config/StageConfig.h"
#include "config/TrialLevelCharacterPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MinerBattleData.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace {

// Wraps the row as a `const Row*`, so a reader has to cast to exactly that type. An unknown id
// gives an empty `any` and not one holding a null pointer, so `has_value()` tells whether a row
// was found.
template <class Row>
std::any RowOf(int id) {
    const Row* row = Formula::GetConfig(Row::ConfigDic(), id);
    return row ? std::any(row) : std::any();
}

// The sign is tested first because the cast would turn a negative index into a huge one. A list of
// one entry accepts only 0.
bool Inside(const config::IntList& list, int idx) { return idx >= 0 && static_cast<std::size_t>(idx) < list.size(); }

/// Every bond whose roles all stand in the line-up, at the buff level of its first level.
void AddTrialBonds(BattleLevelData& data) {
    FriendManager& friends = FriendManager::Instance();
    for (const FriendConfig* bond : FriendConfig::ConfigList()) {
        // `all_of` is true for an empty range, so a bond that names no roles is active in every
        // trial.
        const bool together = std::all_of(bond->Friends.begin(), bond->Friends.end(),
                                          [&data](int role) { return data.battleCharacterIdToRole.contains(role); });
        if (!together) continue;
        const FriendLevelConfig* first = friends.GetBuildFriendLevelCFG(bond->ID, 1);
        // A bond without a row for level 1 is still entered, at buff level 0.
        data.friendEffectiveDic[bond->ID] = first ? first->BuffLevel : 0;
    }
}

/// The mode's own data and row of a trial battle, by the battle's mode.
void SetTrialMode(BattleLevelData& data, int type, int levelId) {
    // `data.houseData` must be set before this runs, as the miner case reads it. A type without a
    // case of its own, including a number that matches no mode, is treated as a main stage.
    switch (static_cast<BattleTP>(type)) {
        case BattleTP::Miner: {
            auto run = std::make_shared<MinerBattleData>();
            // The reset comes before the assignments so that it can't undo them.
            run->ResetData();
            run->StageID = levelId;
            run->CurWave = 0;
            run->HouseHp = data.houseData->curHouseHp;
            data.customData = std::move(run);
            data.customConfig = RowOf<MinerSatageConfig>(levelId);
            return;
        }
        case BattleTP::DebuffInstance:
            // An unknown level leaves `customData` empty without an error here; the expedition
            // case does the same. Neither sets `customConfig`.
            if (const auto* row = Formula::GetConfig(DebuffInstanceLevelConfig::ConfigDic(), levelId))
                data.customData = DebuffInstanceManager::Instance().CreateLevel(*row);
            return;
        case BattleTP::ExpeditionInstance:
            if (auto level = ExpeditionInstanceManager::Instance().CreateLevelData(levelId))
                data.customData = std::move(level);
            return;
        case BattleTP::CharFragInstance: data.customConfig = RowOf<CharFragInstanceLevelConfig>(levelId); return;
        default: data.customConfig = RowOf<StageConfig>(levelId); return;
    }
}

}  // namespace

std::shared_ptr<BattleLevelData> BattleLevelData::CreateSkillPreviewBattleBattleLevelData(
    const CharacterSkillPreviewConfig& row) {
    auto data = std::make_shared<BattleLevelData>();
    data->levelId = 0;
    data->houseData = std::make_shared<BattleHouseData>(row.HouseCurLevel, row.HouseCurHP);
    for (int site = 0; site < CharacterManager::SiteCount; ++site) {
        const int* roleId = row.RoleId.TryGet(site);
        // No role id for a site means the site stays empty, which is normal and not logged.
        if (!roleId) continue;
        const int* level = row.RoleLevel.TryGet(site);
        const int* star = row.RoleStar.TryGet(site);
        const int* evolution = row.RoleSkillEvolutionLevel.TryGet(site);
        // A role with an incomplete set of columns is logged and left out, while the other sites
        // are still filled.
        if (!level || !star || !evolution) {
            Log::Error("策划检查：CharacterSkillPreviewConfig " + std::to_string(row.ID) + " 站位" +
                           std::to_string(site) + " 缺少RoleLevel、RoleStar或RoleSkillEvolutionLevel",
                       LogColor::red);
            continue;
        }
        auto role = std::make_shared<RoleInfo>();
        role->roleId = *roleId;
        role->roleLevel = *level;
        role->Star = *star;
        role->SkillEvolutionLevel = *evolution;
        data->AddRole(site, std::move(role));
    }
    // Stores the address of the caller's row, so the row must outlive the description.
    data->customConfig = &row;
    // Only these four callbacks are set; `onCustom` and `onShowExtraUI` are left as constructed.
    const auto& nothing = BattleLevelDataDefaults::Of(BattleTP::SkillPreview);
    data->onEnter = nothing.onEnter;
    data->onSuccess = nothing.onSuccess;
    data->onFail = nothing.onFail;
    data->onExit = nothing.onExit;
    return data;
}

// Builds battle `idx` of a trial from three parallel lists: the level, the character pool row and
// the battle type. An index that any one of them lacks gives an error line and null, so with two
// levels but one type, index 1 is refused although its level exists.
std::shared_ptr<BattleLevelData> BattleLevelData::CreateByTrial(const TrialLevelConfig& trialConfig, int idx,
                                                                Callback onEnter, Callback onSuccess,
                                                                Callback onFail, Callback onExit,
                                                                Callback onShowExtraUI) {
    if (!Inside(trialConfig.LevelId, idx) || !Inside(trialConfig.CharacterConfigList, idx) ||
        !Inside(trialConfig.Type, idx)) {
        Log::Error("策划检查：TrialLevelConfig " + std::to_string(trialConfig.ID) + " 没有第" + std::to_string(idx) +
                       "场战斗",
                   LogColor::red);
        return nullptr;
    }
    auto data = std::make_shared<BattleLevelData>();
    data->levelId = trialConfig.LevelId[idx];
    const auto* pool =
        Formula::GetConfig(TrialLevelCharacterPoolConfig::ConfigDic(), trialConfig.CharacterConfigList[idx]);
    // Without a pool row the house gets level 0 and 0 HP instead of staying null, because
    // `SetTrialMode` reads its HP for a miner battle.
    data->houseData = pool ? std::make_shared<BattleHouseData>(pool->HouseCurLevel, pool->HouseCurHP)
                           : std::make_shared<BattleHouseData>(0, 0);
    TrialLevelManager& trials = TrialLevelManager::Instance();
    for (int site = 0; site < CharacterManager::SiteCount; ++site)
        if (auto role = trials.GetRoleInfo(trialConfig.ID, idx, site)) data->AddRole(site, std::move(role));
    // Has to follow the loop above, since it looks the roles up in the finished line-up.
    AddTrialBonds(*data);
    SetTrialMode(*data, trialConfig.Type[idx], data->levelId);
    // The callbacks are stored as given. A null one stays empty, and no default of the mode takes
    // its place.
    data->onEnter = std::move(onEnter);
    data->onSuccess = std::move(onSuccess);
    data->onFail = std::move(onFail);
    data->onExit = std::move(onExit);
    data->onShowExtraUI = std::move(onShowExtraUI);
    return data;
}
