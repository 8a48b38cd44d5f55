/*
 * Routes buffs by target kind, either into side tables that wait for a battle or straight onto
 * characters already present. Ready gathers what the battle's description and the hospital grant
 * and passes it to Send, which picks the table from the kind; Give applies the same kinds to the
 * live lists. Friend, trap and random-role buffs keep the higher level when repeated, while the
 * other kinds overwrite, so for those the last one sent wins.
 */
#include "battle/modes/PreBattleBuffs.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/ABBattleHouseMgr.h"
#include "battle/sides/ABBattlePlayerMgr.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "config/BuffObjType.h"
#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/FriendConfig.h"
#include "data/community/HospitalManager.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace {

/// The tables filled by insertion expect each buff once; a repeat keeps the higher level.
template <class Table>
void Insert(Table& table, int buffId, int level) {
    // try_emplace leaves an existing entry alone, so on a repeat it->second is still the stored
    // level: 3 stored and 1 sent keeps 3, as does 1 stored and 3 sent.
    auto [it, added] = table.try_emplace(buffId, level);
    if (added) return;
    const int kept = std::max(it->second, level);
    Log::WarningF("策划检查：战前Buff {0} 重复（等级 {1} 与 {2}），保留等级 {3}", buffId, it->second, level, kept);
    it->second = kept;
}

/// Every target in turn; the control of the last one tried.
template <class List>
BuffActionContr* GiveEach(const List& targets, int buffId, int level, int ofID) {
    // Null entries are skipped, and a later target's null result replaces an earlier control, so
    // null does not prove that nobody got the buff.
    BuffActionContr* last = nullptr;
    for (const auto& target : targets)
        if (target) last = target->AddBuff(buffId, level, nullptr, ofID);
    return last;
}

}  // namespace

namespace PreBattleBuffs {

void Ready(const BattleModeSet& sides, const BattleLevelData& data, bool withTraps, bool unsignedRoleKeys) {
    for (const auto& [friendId, level] : data.friendEffectiveDic) {
        const FriendConfig* row = FriendConfig::GetConfigByID(friendId);
        if (!row) continue;
        if (row->BuffFrom == static_cast<int>(BuffObjType::Friend)) {
            // A Friend bond is sent once per role it names, so each copy lands in that role's own
            // table; other kinds go once, with -1.
            for (int roleId : row->Friends) Send(sides, &data, row->BuffID, level, row->BuffFrom, roleId, withTraps, unsignedRoleKeys);
        } else {
            Send(sides, &data, row->BuffID, level, row->BuffFrom, -1, withTraps, unsignedRoleKeys);
        }
    }
    if (const auto& house = data.houseData) {
        for (const auto& [buffId, count] : house->FitmentBuffDic) {
            // A count of 1 is sent as level 0 and a count of 3 as level 2; a count of 0 would
            // become -1, so it is skipped. A buff with no recorded source goes out with kind 0.
            if (count <= 0) continue;
            const auto from = house->FitmentBuffFromDic.find(buffId);
            Send(sides, &data, buffId, count - 1, from == house->FitmentBuffFromDic.end() ? 0 : from->second, -1,
                 withTraps, unsignedRoleKeys);
        }
    }
    // The list is the manager's own and refilled on every call: walk a copy.
    const std::vector<int> attribs = HospitalManager::Instance().GetAttribsData();
    for (int id : attribs) {
        const Build_Hospital_BuffLevelConfig* row = Build_Hospital_BuffLevelConfig::GetConfigByID(id);
        // Shifted like the fitments: BuffLevel 1 is sent as level 0. A missing row or one without
        // a positive BuffID adds nothing.
        if (row && row->BuffID > 0) Send(sides, &data, row->BuffID, row->BuffLevel - 1, row->BuffFrom, -1, withTraps, unsignedRoleKeys);
    }
}

void Send(const BattleModeSet& sides, const BattleLevelData* data, int aBuffID, int aLevel, int aFrom, int ofID,
          bool withTraps, bool unsignedRoleKeys) {
    ABBattlePlayerMgr& players = *sides.player;
    BattleTrapManager& traps = BattleTrapManager::Instance();
    switch (static_cast<BuffObjType>(aFrom)) {
        case BuffObjType::House: sides.house->HouseBridsBuffDic[aBuffID] = aLevel; break;
        case BuffObjType::Friend:
            Insert(ofID == -1 ? players.PlayerBridsBuffDic : players.PlayerOfIDBridsBuffDic[ofID], aBuffID, aLevel);
            break;
        case BuffObjType::AllPlayer: players.PlayerBridsBuffDic[aBuffID] = aLevel; break;
        case BuffObjType::CallObj: players.CallSoldierBirdsBuffDic[aBuffID] = aLevel; break;
        case BuffObjType::Trap:
            if (!withTraps) break;
            Insert(ofID == -1 ? traps.TrapBridsBuffDic : traps.TrapOfIDBridsBuffDic[ofID], aBuffID, aLevel);
            break;
        case BuffObjType::Enemy: sides.enemy->EnemyBridsBuffDic[aBuffID] = aLevel; break;
        case BuffObjType::RandomPlayer: {
            // Nobody seated: nobody to give it to.
            if (!data || data->battleCharacterSiteToRole.empty()) break;
            const auto& roles = data->battleCharacterSiteToRole;
            auto pick = roles.begin();
            // Stepping by the full size would reach end(), so this relies on RandomNumber leaving
            // out its upper bound: with 4 seats the step is 0 to 3.
            std::advance(pick, RandomHelper::RandomNumber(0, static_cast<int>(roles.size())));
            // A seat holding no role uses up the draw; no other seat is tried.
            if (!pick->second) break;
            const int roleId = pick->second->roleId;
            // With unsignedRoleKeys a role of id -12 is filed under 12, otherwise under -12.
            Insert(players.PlayerOfIDBridsBuffDic[unsignedRoleKeys ? std::abs(roleId) : roleId], aBuffID, aLevel);
            break;
        }
        default: break;
    }
}

// Writes no table, so a character that joins later gets nothing from this call. Friend has no case
// here and yields null.
BuffActionContr* Give(const BattleModeSet& sides, int aBuffID, int aLevel, int aFrom, int ofID) {
    ABBattlePlayerMgr& players = *sides.player;
    switch (static_cast<BuffObjType>(aFrom)) {
        case BuffObjType::House:
            if (HouseContr* house = BattleHouseManager::Instance().Contr()) house->AddBuff(aBuffID, aLevel, nullptr, ofID);
            return nullptr;
        case BuffObjType::AllPlayer: return GiveEach(players.PlayerList, aBuffID, aLevel, ofID);
        case BuffObjType::CallObj: return GiveEach(players.PlayerSoldierList, aBuffID, aLevel, ofID);
        case BuffObjType::Trap: return GiveEach(BattleTrapManager::Instance().TrapList, aBuffID, aLevel, ofID);
        case BuffObjType::Enemy: return GiveEach(sides.enemy->EnemyList, aBuffID, aLevel, ofID);
        case BuffObjType::RandomPlayer: {
            const auto& list = players.PlayerList;
            if (list.empty()) return nullptr;
            const auto& pick = list[RandomHelper::RandomNumber(0, static_cast<int>(list.size()))];
            return pick ? pick->AddBuff(aBuffID, aLevel, nullptr, ofID) : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace PreBattleBuffs
