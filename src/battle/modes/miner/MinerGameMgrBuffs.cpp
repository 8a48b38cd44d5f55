/*
 * Gives and takes buffs during a mining battle in two places: the side managers' buff tables, and
 * the characters already on the field. The kind in `aFrom` picks both the table and the
 * characters; position kinds are resolved first, through the line-up and each role's config row,
 * and the rest go through a switch. `SendBuff` writes tables alone, while `BattleAddBuff` and
 * `BattleRemoveBuff` also act on the live lists. Adding and removing must keep choosing the same
 * table and targets for a given kind and `ofID`, or a buff would outlive its removal in one of the
 * two places.
 */
#include <iterator>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/ABBattleHouseMgr.h"
#include "battle/sides/ABBattlePlayerMgr.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/modes/BattleModeSet.h"
#include "battle/modes/PreBattleBuffs.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/BuffObjType.h"
#include "config/MinerBuffConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "framework/RandomHelper.h"

namespace {

// The methods below dereference the player, house and enemy managers of this set without a null
// check, so the Miner entry has to supply them.
BattleModeSet MinerSides() { return BattleModeSet::Of(BattleTP::Miner); }

// The config row depends on the star as well as the role id, so the caller's `Star` must be
// current. A role without a row matches no position.
bool HasLocateTP(const NuvoFramework::Persistent::RoleInfo& role, int locateTP) {
    const PlayerCharacterConfig* row = CharacterManager::Instance().GetRoleConfig(role.roleId, role.Star);
    return row && row->LocateTP == locateTP;
}

/// Each seated role of the description's line-up that `pick` accepts, by site.
template <class Pick, class Act>
void ForLineUp(const BattleLevelData* data, Pick pick, Act act) {
    // Without a description nobody counts as seated, so a position kind then records nothing in
    // the tables.
    if (!data) return;
    for (const auto& [site, role] : data->battleCharacterSiteToRole)
        if (role && pick(*role)) act(role->roleId);
}

// Null entries are skipped before `pick` sees them, so predicates and actions can take references.
template <class List, class Pick, class Act>
void ForEach(const List& list, Pick pick, Act act) {
    for (const auto& character : list)
        if (character && pick(*character)) act(*character);
}

// Generic, so that one predicate serves players, soldiers and enemies alike.
constexpr auto Anyone = [](const auto&) { return true; };

auto RoleWithId(int roleId) {
    return [roleId](const PlayerContr& player) { return player.role.roleId == roleId; };
}

// Tests the role carried by the live character, whereas `ForLineUp` tests the seats of the
// description. A seated role with no character on the field therefore gets a table entry and
// nothing else.
auto RoleAt(int locateTP) {
    return [locateTP](const PlayerContr& player) { return HasLocateTP(player.role, locateTP); };
}

/// The traps placed with id `trapId` (every trap for -1), in placement order.
template <class Act>
void ForTraps(int trapId, Act act) {
    BattleTrapManager& traps = BattleTrapManager::Instance();
    // Walks by index because `TrapList` and `TrapIDList` are paired by position. A trap beyond the
    // end of the id list has no id to compare and is reached through -1 alone.
    for (std::size_t i = 0; i < traps.TrapList.size(); ++i) {
        const bool named = trapId == -1 || (i < traps.TrapIDList.size() && traps.TrapIDList[i] == trapId);
        if (named && traps.TrapList[i]) act(*traps.TrapList[i]);
    }
}

/// A role of the description's line-up drawn at random; 0 when nobody is seated.
int RandomLineUpRole(const BattleLevelData* data) {
    if (!data || data->battleCharacterSiteToRole.empty()) return 0;
    const auto& roles = data->battleCharacterSiteToRole;
    auto pick = roles.begin();
    // Relies on the upper bound being left out: with three seats the offset must be 0, 1 or 2,
    // since 3 would land on `end()`.
    std::advance(pick, RandomHelper::RandomNumber(0, static_cast<int>(roles.size())));
    // A seat holding no role also yields 0, which the caller treats as nobody drawn.
    return pick->second ? pick->second->roleId : 0;
}

}  // namespace

void MinerGameMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    // Position kinds are expanded into roles here; the remaining kinds are recorded by the shared
    // pre-battle code, using the mining sides. `ofID` plays no part in the position branch.
    const auto locateTP = MinerBuffConfig::LocateTPOf(aFrom);
    if (!locateTP) {
        PreBattleBuffs::Send(MinerSides(), battleLevelData.get(), aBuffID, aLevel, aFrom, ofID);
        return;
    }
    ABBattlePlayerMgr& players = *MinerSides().player;
    // For kind 850 (position type 50) and buff 3200 at level 0, a seated role 1001 of type 50 gets
    // `[1001][3200] = 0`, and a seated role of type 1 gets no table. A level recorded earlier for
    // the same buff is overwritten.
    ForLineUp(
        battleLevelData.get(), [&](const auto& role) { return HasLocateTP(role, *locateTP); },
        [&](int roleId) { players.PlayerOfIDBridsBuffDic[roleId][aBuffID] = aLevel; });
}

// Table entries are assigned, not added up, so a repeated buff keeps its latest level there.
void MinerGameMgr::BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    const BattleModeSet sides = MinerSides();
    ABBattlePlayerMgr& players = *sides.player;
    // `ofID` is passed on as the id the buff comes from, even by kinds that ignore it when
    // choosing targets.
    const auto give = [&](CharacterContrBase& target) { target.AddBuff(aBuffID, aLevel, nullptr, ofID); };
    // Must come before the switch: for these kinds `ofID` is the mining buff's own id, not a role
    // to look up.
    if (const auto locateTP = MinerBuffConfig::LocateTPOf(aFrom)) {
        SendBuff(aBuffID, aLevel, aFrom, ofID);
        ForEach(players.PlayerList, RoleAt(*locateTP), give);
        return;
    }
    switch (static_cast<BuffObjType>(aFrom)) {
        // The table entry is written even when there is no house to receive the buff yet.
        case BuffObjType::House:
            sides.house->HouseBridsBuffDic[aBuffID] = aLevel;
            if (HouseContr* house = BattleHouseManager::Instance().Contr()) give(*house);
            break;
        case BuffObjType::Friend:
            // With -1 the buff goes into the table shared by the players, the same one `AllPlayer`
            // uses; otherwise it goes into the table of the one role named.
            if (ofID == -1) {
                players.PlayerBridsBuffDic[aBuffID] = aLevel;
                ForEach(players.PlayerList, Anyone, give);
            } else {
                players.PlayerOfIDBridsBuffDic[ofID][aBuffID] = aLevel;
                ForEach(players.PlayerList, RoleWithId(ofID), give);
            }
            break;
        case BuffObjType::AllPlayer:
            players.PlayerBridsBuffDic[aBuffID] = aLevel;
            ForEach(players.PlayerList, Anyone, give);
            break;
        case BuffObjType::CallObj:
            players.CallSoldierBirdsBuffDic[aBuffID] = aLevel;
            ForEach(players.PlayerSoldierList, Anyone, give);
            break;
        // The table and the live traps follow the same rule: -1 means the shared table and every
        // trap, another id means that id's table and the traps placed with it.
        case BuffObjType::Trap: {
            BattleTrapManager& traps = BattleTrapManager::Instance();
            (ofID == -1 ? traps.TrapBridsBuffDic : traps.TrapOfIDBridsBuffDic[ofID])[aBuffID] = aLevel;
            ForTraps(ofID, give);
            break;
        }
        case BuffObjType::Enemy:
            sides.enemy->EnemyBridsBuffDic[aBuffID] = aLevel;
            ForEach(sides.enemy->EnemyList, Anyone, give);
            break;
        // The draw happens once, and the result is kept as the key of a per-role table, which is
        // how removal finds the role again.
        case BuffObjType::RandomPlayer: {
            const int roleId = RandomLineUpRole(battleLevelData.get());
            // With nobody drawn, nothing is recorded, so no table appears under role id 0.
            if (roleId == 0) break;
            players.PlayerOfIDBridsBuffDic[roleId][aBuffID] = aLevel;
            ForEach(players.PlayerList, RoleWithId(roleId), give);
            break;
        }
        default: break;
    }
}

// Entries are erased by buff id alone, whatever level they hold. Erasing an id that is absent
// changes nothing.
void MinerGameMgr::BattleRemoveBuff(int aBuffID, int aFrom, int ofID) {
    const BattleModeSet sides = MinerSides();
    ABBattlePlayerMgr& players = *sides.player;
    const auto take = [aBuffID](CharacterContrBase& target) { target.RemoveBuff(aBuffID); };
    if (const auto locateTP = MinerBuffConfig::LocateTPOf(aFrom)) {
        // The line-up is searched again by position, because no list of the roles that received
        // the buff is kept.
        ForLineUp(
            battleLevelData.get(), [&](const auto& role) { return HasLocateTP(role, *locateTP); },
            [&](int roleId) { players.PlayerOfIDBridsBuffDic[roleId].erase(aBuffID); });
        ForEach(players.PlayerList, RoleAt(*locateTP), take);
        return;
    }
    switch (static_cast<BuffObjType>(aFrom)) {
        case BuffObjType::House:
            sides.house->HouseBridsBuffDic.erase(aBuffID);
            if (HouseContr* house = BattleHouseManager::Instance().Contr()) take(*house);
            break;
        case BuffObjType::Friend:
            if (ofID == -1) {
                players.PlayerBridsBuffDic.erase(aBuffID);
                ForEach(players.PlayerList, Anyone, take);
            } else {
                // Uses `find` so that removing a buff from a role without a table does not create
                // an empty one.
                if (auto it = players.PlayerOfIDBridsBuffDic.find(ofID); it != players.PlayerOfIDBridsBuffDic.end())
                    it->second.erase(aBuffID);
                ForEach(players.PlayerList, RoleWithId(ofID), take);
            }
            break;
        case BuffObjType::AllPlayer:
            players.PlayerBridsBuffDic.erase(aBuffID);
            ForEach(players.PlayerList, Anyone, take);
            break;
        case BuffObjType::CallObj:
            players.CallSoldierBirdsBuffDic.erase(aBuffID);
            ForEach(players.PlayerSoldierList, Anyone, take);
            break;
        case BuffObjType::Trap: {
            BattleTrapManager& traps = BattleTrapManager::Instance();
            (ofID == -1 ? traps.TrapBridsBuffDic : traps.TrapOfIDBridsBuffDic[ofID]).erase(aBuffID);
            ForTraps(ofID, take);
            break;
        }
        case BuffObjType::Enemy:
            sides.enemy->EnemyBridsBuffDic.erase(aBuffID);
            ForEach(sides.enemy->EnemyList, Anyone, take);
            break;
        // The drawn role is not passed in, so each per-role table is searched, and the characters
        // of a role lose the buff only if its table held it. Erasing touches the inner tables,
        // which leaves the outer loop's iterators valid.
        case BuffObjType::RandomPlayer:
            for (auto& [roleId, table] : players.PlayerOfIDBridsBuffDic)
                if (table.erase(aBuffID)) ForEach(players.PlayerList, RoleWithId(roleId), take);
            break;
        default: break;
    }
}
