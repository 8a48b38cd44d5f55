/*
 * Builds battle descriptions from the player's saved state. A factory starts from NewDescription,
 * which takes the house and settles the callbacks, then adds the saved formation, the friend bonds
 * and the mode's own data or configuration row. Line-up roles are copied from CharacterManager and
 * pass through AddRole, which keeps the three line-up maps in step. The managers are read while
 * the factory runs, so their state must be loaded by then. A role or row that is not found leaves
 * a gap rather than stopping the build.
 */
#include "battle/level/BattleLevelData.h"

#include <cstdlib>
#include <string>

#include "battle/level/BattleLevelDataDefaults.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/MinerSatageConfig.h"
#include "config/StageConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MinerBattleData.h"
#include "data/progression/MinerManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace {

using Callback = BattleLevelData::Callback;

/// A new description of the player's house, with the caller's callbacks or the mode's defaults.
std::shared_ptr<BattleLevelData> NewDescription(BattleTP mode, Callback onEnter, Callback onSuccess, Callback onFail,
                                                Callback onExit) {
    auto data = std::make_shared<BattleLevelData>();
    data->houseData = std::make_shared<BattleHouseData>();
    const auto& defaults = BattleLevelDataDefaults::Of(mode);
    // An empty std::function tests false, so nullptr and an omitted argument both select the
    // mode's default. The defaults are copied, since the table behind them is shared by all
    // battles of the mode.
    data->onEnter = onEnter ? std::move(onEnter) : Callback(defaults.onEnter);
    data->onSuccess = onSuccess ? std::move(onSuccess) : Callback(defaults.onSuccess);
    data->onFail = onFail ? std::move(onFail) : Callback(defaults.onFail);
    data->onExit = onExit ? std::move(onExit) : Callback(defaults.onExit);
    return data;
}

/// A copy of the player's record of a role; null (logged) when the player has no such role.
BattleLevelData::RoleRef CopyOfOwnedRole(int roleId) {
    const RoleInfo* saved = CharacterManager::Instance().GetRoleInfo(roleId);
    if (!saved) {
        Log::Error("BattleLevelData: the formation names role " + std::to_string(roleId) + ", which is not owned",
                   LogColor::red);
        return nullptr;
    }
    return std::make_shared<RoleInfo>(*saved);
}

/// The line-up of a saved formation (site to role id), each role a copy of the player's.
void AddFormation(BattleLevelData& data, const std::map<int, int>& formation) {
    // A role that is not owned leaves its site empty and the rest still join. Sites come in
    // ascending order, so if sites 1 and 3 both name role 7, it stands at site 1.
    for (const auto& [site, roleId] : formation)
        if (auto role = CopyOfOwnedRole(roleId)) data.AddRole(site, std::move(role));
}

// The std::any holds exactly a `const Row*`, so a reader must cast to that type, const included. A
// missing row gives an empty std::any, not a filled one with a null pointer inside, so has_value()
// is enough to test for it.
template <class Row>
std::any RowOf(int id) {
    const Row* row = Formula::GetConfig(Row::ConfigDic(), id);
    return row ? std::any(row) : std::any();
}

}  // namespace

bool BattleLevelData::AddRole(int site, RoleRef role) {
    if (!role) return false;
    // Read before the call, because `role` may be moved from before the other arguments are
    // evaluated.
    const int roleId = role->roleId;
    return AddRole(site, roleId, std::move(role));
}

bool BattleLevelData::AddRole(int site, int roleId, RoleRef role) {
    if (!role) return false;
    // Both keys are checked before the first write, so a refused role leaves all three maps as
    // they were. The check uses the `roleId` argument, not the record's own id.
    if (battleCharacterSiteToRole.contains(site) || battleCharacterIdToRole.contains(roleId)) {
        Log::Error("BattleLevelData: site " + std::to_string(site) + " or role " + std::to_string(roleId) +
                       " is in the line-up twice; the first stays",
                   LogColor::red);
        return false;
    }
    battleCharacterSiteToRole.emplace(site, role);
    battleCharacterIdToRole.emplace(roleId, std::move(role));
    battleCharacterIdToSite.emplace(roleId, site);
    return true;
}

std::shared_ptr<BattleLevelData> BattleLevelData::CreateMainBattleBattleLevelData(int levelId, Callback onEnter,
                                                                                  Callback onSuccess, Callback onFail,
                                                                                  Callback onExit) {
    auto data = NewDescription(BattleTP::MainBattle, std::move(onEnter), std::move(onSuccess), std::move(onFail),
                               std::move(onExit));
    data->levelId = levelId;
    AddFormation(*data, CharacterManager::Instance().Data().BattleRoleDic);
    // The main stages ask FriendManager for the bonds; the other factories here take
    // `curFriendDic` from their mode's manager.
    data->friendEffectiveDic = FriendManager::Instance().EffectiveFriendBuffDic();
    data->customConfig = RowOf<StageConfig>(levelId);
    return data;
}

std::shared_ptr<BattleLevelData> BattleLevelData::CreateDebuffInstanceBattleLevelData(
    std::shared_ptr<DebuffInstanceLevelData> level, Callback onEnter, Callback onSuccess, Callback onFail,
    Callback onExit) {
    auto data = NewDescription(BattleTP::DebuffInstance, std::move(onEnter), std::move(onSuccess), std::move(onFail),
                               std::move(onExit));
    DebuffInstanceManager& mode = DebuffInstanceManager::Instance();
    // A null level still gives a description, with level id 0. The id must be read before `level`
    // is moved into customData below.
    data->levelId = level ? level->id : 0;
    AddFormation(*data, mode.Data().BattleRoleDic);
    data->friendEffectiveDic = mode.curFriendDic;
    data->customData = std::move(level);
    return data;
}

std::shared_ptr<BattleLevelData> BattleLevelData::CreateExpeditionInstanceBattleLevelData(
    std::shared_ptr<ExpeditionInstanceLevelData> level, Callback onEnter, Callback onSuccess, Callback onFail,
    Callback onExit) {
    auto data = NewDescription(BattleTP::ExpeditionInstance, std::move(onEnter), std::move(onSuccess),
                               std::move(onFail), std::move(onExit));
    ExpeditionInstanceManager& mode = ExpeditionInstanceManager::Instance();
    const ExpeditionInstanceLevelConfig* config = level ? level->Config() : nullptr;
    const int cost = config ? config->PhysicalSub : 0;
    data->levelId = level ? level->id : 0;
    for (const auto& [site, roleId] : mode.Data().BattleRoleDic) {
        // Stamina is asked for by the signed id from the formation. At a cost of 10, a role with 9
        // stays out and one with 10 joins; a level without a configuration row has a cost of 0.
        if (mode.GetRolePhysical(roleId) < cost) continue;
        // A hired role fights as the owned role of the same absolute id, under its own id.
        auto role = CopyOfOwnedRole(std::abs(roleId));
        if (!role) continue;
        // Set before AddRole, which keys the maps by this id: the entry -12 copies owned role 12
        // and joins as -12, so 12 and -12 can stand in one line-up.
        role->roleId = roleId;
        data->AddRole(site, std::move(role));
    }
    data->friendEffectiveDic = mode.curFriendDic;
    data->customData = std::move(level);
    return data;
}

std::shared_ptr<BattleLevelData> BattleLevelData::CreateMinerInstanceBattleLevelData(
    std::shared_ptr<MinerBattleData> run, Callback onEnter, Callback onSuccess, Callback onFail, Callback onExit) {
    auto data = NewDescription(BattleTP::Miner, std::move(onEnter), std::move(onSuccess), std::move(onFail),
                               std::move(onExit));
    MinerManager& mode = MinerManager::Instance();
    // Must be set before RowOf, which finds the stage row by it, and before `run` is moved away.
    data->levelId = run ? run->StageID : 0;
    AddFormation(*data, mode.Data().BattleRoleDic);
    data->friendEffectiveDic = mode.curFriendDic;
    data->customConfig = RowOf<MinerSatageConfig>(data->levelId);
    data->customData = std::move(run);
    // The caller has no parameter for these two hooks, so they are set even when it replaces the
    // four other callbacks.
    data->onCustom = BattleLevelDataDefaults::MinerOnCustom;
    data->onShowExtraUI = BattleLevelDataDefaults::MinerOnShowExtraUI;
    return data;
}

std::shared_ptr<BattleLevelData> BattleLevelData::CreateCharFragInstanceBattleLevelData(int levelId, bool isAd,
                                                                                        Callback onEnter,
                                                                                        Callback onSuccess,
                                                                                        Callback onFail,
                                                                                        Callback onExit) {
    auto data = NewDescription(BattleTP::CharFragInstance, std::move(onEnter), std::move(onSuccess),
                               std::move(onFail), std::move(onExit));
    CharFragInstanceManager& mode = CharFragInstanceManager::Instance();
    data->levelId = levelId;
    AddFormation(*data, mode.Data().BattleRoleDic);
    data->friendEffectiveDic = mode.curFriendDic;
    // Stored as a plain bool, so a reader must use std::any_cast<bool>; the shared_ptr casts of
    // the other modes do not match it.
    data->customData = isAd;
    data->customConfig = RowOf<CharFragInstanceLevelConfig>(levelId);
    return data;
}
