/*
 * Copies the player's progress out of the feature managers into one plain value, so the rules that
 * read it work on fixed data and not on live singletons. Read fills the scalar fields and the
 * maps, then takes the role list from ReadRoles. No reference to the managers is kept, so a later
 * level-up shows up only in the result of a new call.
 */
#include "data/tasks/TaskGameState.h"

#include "config/CharacterEquipmentConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/HouseManager.h"
#include "data/community/TrapManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerManager.h"

namespace {

std::vector<TaskGameState::Role> ReadRoles() {
    CharacterManager& roles = CharacterManager::Instance();
    std::vector<TaskGameState::Role> result;
    for (const auto& [id, info] : roles.Data().RoleInfoDic) {
        TaskGameState::Role role;
        role.roleId = info.roleId;
        role.level = info.roleLevel;
        role.star = info.Star;
        const PlayerCharacterConfig* config = roles.GetRoleConfig(info.roleId);
        // A role without a config row still gets its entry, with quality 0.
        role.quality = config ? config->Quality : 0;
        role.evolutionLevel = info.SkillEvolutionLevel;
        role.hasEvolution = roles.CanSkillEvolution(info.roleId);
        role.power = roles.CountPower(info.roleId);
        // Without an equipment row the equipment fields keep their defaults, so hasEquipment is
        // what tells "none" from equipment at level 0.
        if (const CharacterEquipmentConfig* equipment = roles.GetCharacterEquipmentConfig(info.roleId)) {
            role.hasEquipment = true;
            role.equipmentId = equipment->ID;
            role.equipmentType = equipment->Type;
            role.equipmentLevel = roles.GetCharacterEquipmentLevel(&info);
        }
        result.push_back(role);
    }
    return result;
}

}  // namespace

TaskGameState TaskGameState::Read() {
    TaskGameState s;
    MainLevelManager& main = MainLevelManager::Instance();
    s.mainClears = main.LevelNum();
    s.curStage = main.CurStage();
    s.curChapter = main.CurChapter();
    s.totalPower = main.BattlePowerAll();
    s.minerStage = MinerManager::Instance().UnlockMinerStage();
    // With no level returned the optional stays empty, which readers must handle apart from any
    // id.
    if (auto level = DebuffInstanceManager::Instance().GetFirstUnCompleteLevel()) s.firstUncompletedDebuff = level->id;
    s.completedExpedition = ExpeditionInstanceManager::Instance().GetAllCompletedLevelIds();
    s.houseLevel = HouseManager::Instance().GetHouseLevel();
    s.buildingLevels = CommunityManager::Instance().BuildLevelDic();
    const TrapManager& traps = TrapManager::Instance();
    s.trapLevels = traps.AttribLevel();
    // Has to follow the trapLevels assignment, whose keys it walks; both maps end up with the same
    // trap ids.
    for (const auto& [trapId, level] : s.trapLevels) s.trapPower[trapId] = traps.CountTrapPower(trapId);
    s.roles = ReadRoles();
    return s;
}
