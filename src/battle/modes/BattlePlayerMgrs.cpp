/*
 * Holds points where the modes' player sides differ: how a seated role's attack is found, how the
 * preview keeps its characters from attacking, and how the miner mode spreads friend bond buffs.
 * For the miner, IniteFriendBuff turns the line-up into bond levels and SendBuff files each one in
 * the dictionary of its target; the house's share goes straight into the house manager's
 * dictionary.
 */
#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/charfrag/CharFragInstanceBattlePlayerMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattlePlayerMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattlePlayerMgr.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerBattlePlayerMgr.h"
#include "battle/modes/preview/SkillPreviewBattlePlayerMgr.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "config/BuffObjType.h"
#include "config/FriendConfig.h"
#include "data/roles/FriendManager.h"
#include "data/progression/ExpeditionInstanceManager.h"

using NuvoFramework::Persistent::RoleInfo;

namespace {

PlayerContr* FirstWithId(const std::vector<engine::Ref<PlayerContr>>& list, int id) {
    for (const auto& p : list)
        if (p && p->ID == id) return p.get();
    return nullptr;
}

void StopAttacks(PlayerContr& p) {
    p.IsStopNorSkill(true);
    // Each passive is recovered before the list drops it, since after clear() this function can no
    // longer reach it. A second call on an empty list only sets the stop flag again.
    for (const auto& passive : p.PassiveSkillControlList)
        if (passive) passive->RecoveryPassiveSkill();
    p.PassiveSkillControlList.clear();
}

}  // namespace

bool MainBattlePlayerMgr::HoldsSeatingBuff() const { return MainGameMgr::Instance().IsAddComBuff; }

std::int64_t ExpeditionInstanceBattlePlayerMgr::SeatedAttack(int id, const RoleInfo& role, const RoleInfo& copy) {
    // Negative ids take their attack from the expedition data; the role and copy arguments are not
    // looked at for them.
    if (id < 0) return ExpeditionInstanceManager::Instance().GetPostStationRoleAttack(id);
    return ABBattlePlayerMgr::SeatedAttack(id, role, copy);
}

void ExpeditionInstanceBattlePlayerMgr::Uninstall() {
    ABBattlePlayerMgr::Uninstall();
    PlayerRealIDList.clear();
}

PlayerContr* SkillPreviewBattlePlayerMgr::GetPlayerById(int roleId) { return FirstWithId(PlayerList, roleId); }

void SkillPreviewBattlePlayerMgr::AfterSeating() {
    for (const auto& p : PlayerList)
        if (p) StopAttacks(*p);
}

void SkillPreviewBattlePlayerMgr::OnSceneReadyEnd(MsgArgs*) {
    for (const auto& p : PlayerList) {
        if (!p) continue;
        p->gameObject()->SetActive(true);
        StopAttacks(*p);
    }
}

PlayerContr* MinerBattlePlayerMgr::GetPlayerContr(int aID) { return FirstWithId(PlayerList, aID); }

void MinerBattlePlayerMgr::IniteFriendBuff() {
    std::map<int, RoleInfo> lineUp;
    if (const auto data = SGameManager::Instance().battleLevelData)
        for (const auto& [id, role] : data->battleCharacterIdToRole)
            if (role) lineUp.emplace(id, *role);
    FriendManager::Instance().GetFriendBuffByBattle(lineUp, friendBuffDic);
    for (const auto& [bondId, level] : friendBuffDic) {
        const FriendConfig* row = FriendConfig::GetConfigByID(bondId);
        if (!row) continue;
        // A friend bond is filed per member: with Friends 3 and 7 at level 2, both
        // PlayerOfIDBridsBuffDic[3] and [7] get BuffID with level 2. Other kinds have no single
        // role and pass -1.
        if (row->BuffFrom == static_cast<int>(BuffObjType::Friend)) {
            for (int roleId : row->Friends) SendBuff(row->BuffID, level, row->BuffFrom, roleId);
        } else {
            SendBuff(row->BuffID, level, row->BuffFrom, -1);
        }
    }
}

void MinerBattlePlayerMgr::SendBuff(int aBuffID, int aLevel, int aFrom, int ofID) {
    // Levels are assigned, not added, so a later send of the same buff id to the same target
    // replaces the earlier level.
    switch (static_cast<BuffObjType>(aFrom)) {
        case BuffObjType::House: MinerBattleHouseMgr::Instance().HouseBridsBuffDic[aBuffID] = aLevel; break;
        case BuffObjType::Friend:
            (ofID == -1 ? PlayerBridsBuffDic : PlayerOfIDBridsBuffDic[ofID])[aBuffID] = aLevel;
            break;
        case BuffObjType::AllPlayer: PlayerBridsBuffDic[aBuffID] = aLevel; break;
        case BuffObjType::CallObj: CallSoldierBirdsBuffDic[aBuffID] = aLevel; break;
        default: break;
    }
}
