/*
 * Prices the next level or star of a role, applies both, and decides when a passive skill is
 * offered. A level-up first raises the level and makes the passive roll, then opens an unlock
 * screen, runs a star-up or shows the offer, and at the end reports to statistics and tasks. A
 * screen that takes precedence receives the offer as a callback to run later. All steps work on
 * the manager's own record, and the costs are computed from its current level and star.
 */
#include <algorithm>

#include "config/CharacterEquipmentConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/ResPath.h"
#include "data/roles/RoleAttributionTokens.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/RandomHelper.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"

// Role growth: level and star costs, level-up, star-up and the passive-skill offers.

namespace NuvoFramework::Persistent {

namespace {

// The number at which CurPassiveIndex wraps. RefreshPassiveUp checks the index against the row's
// list separately, as a row may hold fewer skills.
constexpr int PassiveSlotCount = 6;

/// Integer division where a divisor of 0 gives 0.
int Div(int a, int b) { return b == 0 ? 0 : a / b; }

// Both limits have a fallback so that costs and caps work before CommonData exists.
int UpMaxFrag() { return CommonData::Instance ? CommonData::Instance->UpMaxFrag : 5; }
int MaxPassiveLevel() { return CommonData::Instance ? CommonData::Instance->MaxPassiveLevel : 3; }

/// Uniform in [0, 1], both ends included.
float DrawPassive() {
    // A roll function set from outside replaces the random source, which makes offers repeatable.
    if (CharacterManager::PassiveRoll) return CharacterManager::PassiveRoll();
    // The divisor is the largest 32-bit value, so the top draw gives exactly 1. The division is
    // done in double because a float cannot hold every 32-bit integer.
    return static_cast<float>(static_cast<double>(RandomHelper::RandUInt32()) / 4294967295.0);
}

void Broadcast(int msg) { MsgManager::Instance().Broadcast(msg); }

void ShowScreen(const char* path, FuncGuideServices::ShowArgs args) { FuncGuideServices::Show(path, args); }

}  // namespace

// The stage bonus raises the price of each level step taken so far, so the cost jumps at a stage.
// With base 100, add 10, stage length 10 and stage add 5, level 9 costs 100 + 8 x 10 = 180 and
// level 10 costs 100 + 9 x 15 = 235. A role without a record or row logs an error and gives 0.
int CharacterManager::UpgradeNeedCoin(int roleId) {
    const RoleInfo* info = GetRoleInfo(roleId);
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!info || !config) {
        Log::Error("未解锁角色->" + std::to_string(roleId), LogColor::green);
        return 0;
    }
    const int L = info->roleLevel;
    return config->UpgradeBaseCoin +
           (L - 1) * (config->UpgradeCoinAdd + Div(L, config->UpgradeCoinStageLen) * config->UpgradeCoinStageAdd);
}

int CharacterManager::UpgradeNeedFrag(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return 0;
    const int L = GetLevelByRoleID(roleId);
    // Unlike the coin cost, the stage bonus is added once and not multiplied by the levels. With
    // base 2, add 1 and no stages, level 4 costs 5; level 9 would cost 10 and is cut to a cap of
    // 8.
    const int cost = config->UpgradeBaseFrag + config->UpgradeFragAdd * (L - 1) +
                     Div(L, config->UpgradeFragStageLen) * config->UpgradeFragStageAdd;
    return std::min(UpMaxFrag(), cost);
}

// The level needed for the next star, hence the + 1: with a base of 10, star 0 needs level 10 and
// star 1 needs level 20.
int CharacterManager::UpstarNeedLevel(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    return config ? config->UpstarNeedLevelBase * (GetStarByRoleID(roleId) + 1) : 0;
}

int CharacterManager::UpstarNeedItem(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return 0;
    const int S = GetStarByRoleID(roleId);
    // Star 0 pays the base alone, since the whole added part is multiplied by S.
    return config->UpstarItemBase + S * (config->UpstarItemAdd + Div(S, config->UpstarItemStageLen) * config->UpstarItemStageAdd);
}

// Makes one roll for the passive skill at the current index and returns whether to offer it. Each
// miss raises the chance by the row's step and a hit sets it back to the base. Showing the offer
// is left to the caller.
bool CharacterManager::RefreshPassiveUp(int roleId) {
    RoleInfo* info = GetRoleInfo(roleId);
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!info || !config) return false;
    bool offered = false;
    const auto index = static_cast<std::size_t>(info->CurPassiveIndex);
    if (info->CurPassiveIndex < 0 || index >= config->PassiveSkills.size()) {
        Log::Error("PlayerCharacterConfig " + std::to_string(config->ID) + " PassiveSkills 没有第" +
                       std::to_string(info->CurPassiveIndex) + "个被动技能",
                   LogColor::red);
    } else {
        // A skill missing from the dictionary counts as level 0 and can be offered.
        const auto level = info->PassiveSkillLevelDic.find(config->PassiveSkills[index]);
        // At the level cap no draw is taken and the chance stays as it is.
        if ((level == info->PassiveSkillLevelDic.end() ? 0 : level->second) < MaxPassiveLevel()) {
            // Draws reach both 0 and 1, so with this comparison a chance of 1 hits on every draw.
            if (DrawPassive() <= info->CurPassiveProb) {
                info->CurPassiveProb = config->PassiceBaseProb;
                offered = true;
            } else {
                info->CurPassiveProb += config->PassiceUprob;
            }
        }
    }
    // A miss changes the stored chance as well, so saving is not limited to hits.
    Data().SaveFlag();
    return offered;
}

std::function<void()> CharacterManager::PassiveFollowUp(int roleId, bool offered) {
    // The empty function tells callers that there is nothing to show; test it before calling, as
    // calling an empty std::function throws.
    if (!offered) return {};
    // The role id is captured by value because a screen may run this after the caller has
    // returned.
    return [roleId] { ShowScreen(ResPath::UI::UIPASSIVESKILL, {roleId}); };
}

void CharacterManager::UpgradeRoleByID(int roleId) {
    RoleInfo* info = GetRoleInfo(roleId);
    if (!info) return;
    // The level goes up first: the unlock comparisons, the star requirement and the reports below
    // all read the new value.
    info->roleLevel += 1;
    const bool offered = RefreshPassiveUp(roleId);
    // Roles with evolution rows take this branch and so get no automatic star-up here.
    if (CanSkillEvolution(roleId)) {
        std::function<void()> followUp = PassiveFollowUp(roleId, offered);
        // Not null here, since CanSkillEvolution made the same lookup and returns false without a
        // row.
        const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
        const CharacterSkillEvolutionConfig* second = CharacterSkillEvolutionConfig::FindRow(config->ID, 2);
        const CharacterEquipmentConfig* equipment = GetCharacterEquipmentConfig(roleId);
        // Tested for equality so that the screen opens on the one level-up that reaches the unlock
        // level, not on each later one. If evolution and equipment open at the same level, the
        // evolution screen is shown.
        if (second && info->roleLevel == second->UnlockRoleLevel)
            ShowScreen(ResPath::UI::UIROLESKILLEVOLUTIONUP, {roleId, followUp});
        else if (equipment && info->roleLevel == equipment->UnlockRoleLevel)
            ShowScreen(ResPath::UI::UIROLEEQUIPMENTUNLOCK, {roleId, followUp});
        else if (followUp)
            followUp();
    } else if (info->roleLevel >= UpstarNeedLevel(roleId)) {
        // The star-up makes a passive roll of its own, so this path takes two draws when the skill
        // is below its cap.
        UpstarRoleByID(roleId);
    } else if (offered) {
        PassiveFollowUp(roleId, true)();
    }
    // Looked up after the branches because a star-up may have changed the current row and with it
    // the quality.
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    const int quality = config ? config->Quality : 0;
    LogicStatiscManager::Instance().Trigger(StatiscTP::Upgarde_Role, roleId, quality, info->roleLevel, 1);
    LogicStatiscManager::Instance().Trigger(StatiscTP::RoleFightingPower, roleId, quality, static_cast<int>(CountPower(roleId)), 1);
    const std::vector<int> upgrade{1, roleId, quality, info->roleLevel};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::UpgradeRole, upgrade);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::UpgradeRole, upgrade);
    Broadcast(BattleMsg::UI_RoleUpgrade);
    Data().SaveFlag();
}

void CharacterManager::UpstarRoleByID(int roleId) {
    RoleInfo* info = GetRoleInfo(roleId);
    const RoleTypeConfig* type = RoleTypeConfig::GetConfigByID(roleId);
    if (!info || !type) return;
    // Read before the star changes, as it is compared with the step after the star-up to decide on
    // the UpStep message.
    const int stepBefore = RoleStep(roleId, info->Star);
    const int n = static_cast<int>(type->StartRoleID.size());
    const bool offered = RefreshPassiveUp(roleId);
    // Stars count from 0, so with two rows star 1 is the last. The roll above has then been made
    // already, and an offer is shown directly.
    if (info->Star >= n - 1) {
        if (offered) PassiveFollowUp(roleId, true)();
        return;
    }
    std::function<void()> followUp = PassiveFollowUp(roleId, offered);
    // Must run before the increment: it holds while all roles are still at star 0, which this role
    // is about to leave.
    if (GetRoleCountByStar(0) == static_cast<int>(m_RoleInfoList.size()))
        SdkStatisticManager::Instance().Attribution(RoleAttributionTokens::FirstStarUpIOS, RoleAttributionTokens::FirstStarUp);
    info->Star += 1;
    SDKHelper::Instance().Dot(DotID::CharacterUpstar, {roleId, info->Star, info->roleLevel});
    SetCharacterProperty(roleId);
    Data().SaveFlag();
    const int stepAfter = RoleStep(roleId, info->Star);
    ShowScreen(ResPath::UI::UIROLERANKUP, {roleId, followUp});
    if (stepAfter > stepBefore) Broadcast(BattleMsg::UpStep);
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    const int quality = config ? config->Quality : 0;
    LogicStatiscManager::Instance().Trigger(StatiscTP::UpStar_Role, roleId, quality, info->Star, 1);
    LogicStatiscManager::Instance().Trigger(StatiscTP::RoleFightingPower, roleId, quality, static_cast<int>(CountPower(roleId)), 1);
    Broadcast(BattleMsg::UI_RoleUpgradeStar);
}

void CharacterManager::UpgradePassiveSkillLevel(int roleId, int skillId, DOT_ClaimWay claimWay) {
    RoleInfo* info = GetRoleInfo(roleId);
    if (!info) return;
    const auto held = info->PassiveSkillLevelDic.find(skillId);
    const int level = (held == info->PassiveSkillLevelDic.end() ? 0 : held->second) + 1;
    // Leaves before any change, so at the cap the index stays put and no message or save follows.
    if (level > MaxPassiveLevel()) return;
    info->PassiveSkillLevelDic[skillId] = level;
    // Carries the index as it was before the step below, so listeners learn which slot was
    // upgraded.
    MsgArgs args(MsgArgs::Array{roleId, skillId, info->CurPassiveIndex});
    MsgManager::Instance().Broadcast(BattleMsg::PassiveSkillUpgrade, &args);
    SDKHelper::Instance().Dot(DotID::PassiveSkillUpgrade, {roleId, skillId, level, static_cast<int>(claimWay)});
    // Moves on by one whichever skill was passed in; after index 5 it returns to 0.
    info->CurPassiveIndex = (info->CurPassiveIndex + 1) % PassiveSlotCount;
    Data().SaveFlag();
    ShowScreen(ResPath::UI::UIPASSIVESKILLCONFIRM, {roleId, skillId});
}

}  // namespace NuvoFramework::Persistent
