/*
 * Finds evolution rows by the id of the role's current config row and derives the main skill from
 * them, with the role's action as fallback. Lookups start at GetRoleConfig with -1 and end in an
 * empty result when there is no row. The setter changes whichever record it is given, then saves
 * and notifies just for the record the manager itself holds.
 */
#include "config/CharacterActionConfig.h"
#include "config/CharacterSkillEvolutionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"

// Skill evolution: the evolution rows of a role's current row and its main skill.

namespace NuvoFramework::Persistent {

bool CharacterManager::CanSkillEvolution(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    return config && CharacterSkillEvolutionConfig::CanEvolve(config->ID);
}

// The pointers refer to the shared config rows, in list order, so a caller that writes through
// them changes the config for everyone.
std::vector<CharacterSkillEvolutionConfig*> CharacterManager::GetCharacterSkillEvolutionConfigs(int roleId) {
    std::vector<CharacterSkillEvolutionConfig*> rows;
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return rows;
    for (CharacterSkillEvolutionConfig* row : CharacterSkillEvolutionConfig::ConfigList())
        if (row->RoleID == config->ID) rows.push_back(row);
    return rows;
}

CharacterSkillEvolutionConfig* CharacterManager::GetCharacterSkillEvolutionConfig(int roleId, int level) {
    // A level of -1 stands for the role's own evolution level, which is 1 for a role without a
    // record.
    if (level == -1) level = GetSkillEvolutionLevel(roleId);
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    CharacterSkillEvolutionConfig* row = config ? CharacterSkillEvolutionConfig::FindRow(config->ID, level) : nullptr;
    // A miss is logged as information, not as an error, since GetMainSkillId comes through here
    // for roles that have no evolution rows.
    if (!row)
        Log::Info("角色" + std::to_string(roleId) + "等级" + std::to_string(level) +
                      "没有在CharacterSkillLevelConfig中配置技能id",
                  LogColor::green);
    return row;
}

int CharacterManager::GetSkillEvolutionLevel(int roleId) {
    const RoleInfo* info = GetRoleInfo(roleId);
    return info ? info->SkillEvolutionLevel : 1;
}

// The evolution row wins, then the skill of the action; 0 means that neither was found.
int CharacterManager::GetMainSkillId(int roleId, int level) {
    if (const CharacterSkillEvolutionConfig* row = GetCharacterSkillEvolutionConfig(roleId, level)) return row->SkillID;
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    const CharacterActionConfig* action = config ? CharacterActionConfig::GetConfigByID(config->ActionID) : nullptr;
    return action ? action->SkillID : 0;
}

void CharacterManager::SetSkillEvolutionLevel(RoleInfo* info, int level) {
    if (!info) return;
    const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
    // The level is stored only if a row exists for it. With level 3 stored and 9 requested the
    // record keeps 3, while the reports further down still carry 9.
    if (config && CharacterSkillEvolutionConfig::FindRow(config->ID, level)) info->SkillEvolutionLevel = level;
    // Battle copies stop here, so trying out a level on one saves and reports nothing.
    if (!IsOwnedRecord(info)) return;
    SDKHelper::Instance().Dot(DotID::CharacterAwaken, {info->roleId, info->roleLevel, level});
    Data().SaveFlag();
    OnSkillEvolution();
    // Both task systems get the same list: 1, role id, quality, requested level. Quality falls
    // back to 0 without a config row.
    const std::vector<int> reached{1, info->roleId, config ? config->Quality : 0, level};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::RoleEvolutionReachLevel, reached);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::RoleEvolutionReachLevel, reached);
}

// Compares addresses, not ids: a copy with the same roleId is not the owned record.
bool CharacterManager::IsOwnedRecord(const RoleInfo* info) { return info && GetRoleInfo(info->roleId) == info; }

}  // namespace NuvoFramework::Persistent
