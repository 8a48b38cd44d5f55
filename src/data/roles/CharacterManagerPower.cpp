/*
 * Computes a role's attack from its level, then power from attack and skill interval, and battle
 * attack from attack plus evolution, equipment, rune and buff bonuses. AttackAt is the shared
 * base: the bonuses call it with their unlock level, the totals with the role's level.
 * Intermediate results are rounded to integers at set points, so moving a rounding step or
 * regrouping a product can change the outcome by one. Missing records or rows give 0.
 */
#include <cmath>

#include "config/CharacterActionConfig.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/ComBuffTP.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/roles/SkillManager.h"

// Role attack and power. Every step is single precision in the written order, so the
// values match the designers' sheets to the unit.

namespace NuvoFramework::Persistent {

namespace {

/// To the nearest integer, an exact half to the even one; 0 for a value that is no number.
std::int64_t R(float x) {
    // Converting an infinite or NaN float to an integer is undefined, so such values are caught
    // first.
    if (!std::isfinite(x)) return 0;
    // Follows the current rounding mode, which by default sends halves to even: 12.5 gives 12 and
    // 13.5 gives 14, where std::round would give 13 and 14.
    return static_cast<std::int64_t>(std::nearbyintf(x));
}

// Without CommonData the evolution attack factor is neutral and the speed factor is one half.
float EvolutionAttackTimes() { return CommonData::Instance ? CommonData::Instance->EvolutionAttackTimes : 1.0f; }
float EvolutionAttackSpeedTimes() {
    return CommonData::Instance ? CommonData::Instance->EvolutionAttackSpeedTimes : 0.5f;
}

int NormalSkillId(const PlayerCharacterConfig& config) {
    const CharacterActionConfig* action = CharacterActionConfig::GetConfigByID(config.ActionID);
    return action ? action->NorSkillID : 0;
}

}  // namespace

std::int64_t CharacterManager::AttackAt(const PlayerCharacterConfig& config, int level) {
    // Level 1 needs its own case: the formula below would give a factor of 1 - 2 x cl there, not
    // 1.
    if (level == 1) return config.Attack;
    const std::int64_t L = level;
    // Equals (L - 1) x L x (L + 1) / 3 and so divides evenly: 2 at level 2, 8 at level 3, 330 at
    // level 10. The 64-bit type keeps the cubic product from overflowing at high levels.
    const std::int64_t T = ((L - 1) * L * (2 * L + 2)) / 6;
    const float cl = config.LevelAddCoefficient;
    const float cs = config.StarAddCoefficient;
    // Float sums depend on their order, so these steps should not be merged. For level 3 with cl
    // 0.05 and cs 0.1 the factor goes 0.15, 1.15, 1.0, 1.2, and an attack of 100 becomes 120.
    float u = (cl * 0.5f) * static_cast<float>(T - 2);
    u = u + 1.0f;
    u = u - cl * static_cast<float>(L);
    u = cs * static_cast<float>(L - 1) + u;
    return R(u * static_cast<float>(config.Attack));
}

// The star has no effect on the result. A level of -1 means the role's own level.
std::int64_t CharacterManager::CountAttack(int roleId, int level, int /*star*/) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return 0;
    return AttackAt(*config, level == -1 ? GetLevelByRoleID(roleId) : level);
}

std::int64_t CharacterManager::CountPower(int roleId) {
    if (!IsUnlockRole(roleId)) return 0;
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return 0;
    return CountPower(roleId, AttackAt(*config, GetLevelByRoleID(roleId)));
}

std::int64_t CharacterManager::CountPower(int roleId, std::int64_t attack) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return 0;
    std::shared_ptr<BattleSkillData> skill = SkillManager::Instance().GetBattleSkillData(NormalSkillId(*config));
    // Without an attack interval there is no rate to scale.
    if (!skill || skill->SkillSpceTime <= 0.0f) return 0;
    // Attacks per second times attack times coefficient: an interval of 0.5, attack 25 and
    // coefficient 1.2 give 1.2 x (2 x 25) = 60.
    return R(config->PowerCoefficient * ((1.0f / skill->SkillSpceTime) * static_cast<float>(attack)));
}

std::int64_t CharacterManager::AllRolePower() {
    std::int64_t sum = 0;
    // Roles that are not unlocked add 0, as CountPower checks that itself.
    for (const auto& [site, roleId] : Data().BattleRoleDic) sum += CountPower(roleId);
    return sum;
}

// Based on the attack at the level where evolution level 2 unlocks, not at the role's own level,
// so the bonus grows with the evolution row and not with level-ups. With 819 at that level, a
// ratio of 10 and a factor of 1 it is 81.9, rounded to 82.
std::int64_t CharacterManager::GetSkillEvolustionAddedAttackValue(const RoleInfo* info) {
    if (!info) return 0;
    const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
    if (!config) return 0;
    const CharacterSkillEvolutionConfig* row = CharacterSkillEvolutionConfig::FindRow(config->ID, info->SkillEvolutionLevel);
    const CharacterSkillEvolutionConfig* second = CharacterSkillEvolutionConfig::FindRow(config->ID, 2);
    if (!row || !second) return 0;
    const float a = static_cast<float>(AttackAt(*config, second->UnlockRoleLevel));
    return R((EvolutionAttackTimes() * a) * (static_cast<float>(row->AttackRatio) / 100.0f));
}

// The amount to take off the attack interval, measured on the normal skill as it is at the star
// that the unlock level of evolution level 2 allows, whatever star the record has.
float CharacterManager::GetSkillEvolustionSubAttackSpeed(const RoleInfo* info) {
    if (!info) return 0.0f;
    const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
    const RoleTypeConfig* type = RoleTypeConfig::GetConfigByID(info->roleId);
    if (!config || !type) return 0.0f;
    const CharacterSkillEvolutionConfig* row = CharacterSkillEvolutionConfig::FindRow(config->ID, info->SkillEvolutionLevel);
    const CharacterSkillEvolutionConfig* second = CharacterSkillEvolutionConfig::FindRow(config->ID, 2);
    if (!row || !second) return 0.0f;
    const int levelTwo = second->UnlockRoleLevel;
    int star = 0;
    for (int s = 0; s < static_cast<int>(type->StartRoleID.size()); ++s) {
        // Finds the first star whose next star needs more than the unlock level. With base 10 and
        // unlock level 10, star 0 fails as 10 is not below 10, and star 1 passes as 10 is below
        // 20.
        if (levelTwo < config->UpstarNeedLevelBase * (s + 1)) {
            star = s;
            break;
        }
    }
    SkillManager& skills = SkillManager::Instance();
    std::shared_ptr<BattleSkillData> copy = skills.GetBattleSkillData(NormalSkillId(*config), star, info->roleId);
    if (!copy) return 0.0f;
    // Has to be computed before the copy is handed back below, since the interval is read from it.
    const float result =
        (copy->SkillSpceTime * EvolutionAttackSpeedTimes()) * (static_cast<float>(row->AttackSpeedRatio) / 100.0f);
    skills.RecoveryBattleSkillData(copy);
    return result;
}

std::int64_t CharacterManager::GetCharacterEquipmentAddAttack(const RoleInfo* info) {
    if (!info) return 0;
    const CharacterEquipmentConfig* equipment = GetCharacterEquipmentConfig(info->roleId);
    const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
    if (!equipment || !config) return 0;
    // The base is the attack at the equipment's unlock level. At 819 with 0.05 per level,
    // equipment level 3 adds 122.85, rounded to 123; equipment level 0 adds nothing.
    const float a = static_cast<float>(AttackAt(*config, equipment->UnlockRoleLevel));
    return R((equipment->AttackAddByLevel * a) * static_cast<float>(GetCharacterEquipmentLevel(info)));
}

std::int64_t CharacterManager::GetRoleBattleAttack(const RoleInfo* info) {
    if (!info) return 0;
    const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
    if (!config) return 0;
    std::int64_t total =
        AttackAt(*config, info->roleLevel) + GetSkillEvolustionAddedAttackValue(info) + GetCharacterEquipmentAddAttack(info);
    // The shares build on each other: runes work on the sum so far, then the buff on the total
    // with runes included. Starting from 100, shares of 0.1 and 0.5 give 110 and then 165. Each
    // share is rounded before it is added.
    total += R(GetRuneAddedPerByType(info, 1) * static_cast<float>(total));
    total += R(BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::DOUBLE_ATK)) * static_cast<float>(total));
    return total;
}

std::int64_t CharacterManager::GetTotalBattleAttackOnSite(const std::map<int, RoleInfo>& siteRoles) {
    std::int64_t sum = 0;
    // Walks the site numbers and not the map, so entries under keys outside 0 to SiteCount - 1 are
    // left out.
    for (int site = 0; site < SiteCount; ++site)
        if (auto it = siteRoles.find(site); it != siteRoles.end()) sum += GetRoleBattleAttack(&it->second);
    return sum;
}

}  // namespace NuvoFramework::Persistent
