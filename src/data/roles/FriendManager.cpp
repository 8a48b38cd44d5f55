/*
 * Keeps the friend bonds of the main formation in two maps, effective and waiting, and recomputes
 * both from CharacterManager's RoleToSite through LineUpRules. Install either refreshes at once or
 * waits for the unlock message, depending on whether the feature is open. Bonds already shown to
 * the player are kept separately in the saved record.
 */
#include "data/roles/FriendManager.h"

#include <algorithm>

#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/LineUpRules.h"
#include "data/account/OpenFuncManager.h"
#include "framework/BattleMsg.h"

namespace NuvoFramework::Persistent {

FriendLocalData& FriendManager::Data() {
    // Created on first use, so callers need no null check.
    if (!_localData) _localData = std::make_shared<FriendLocalData>();
    return *_localData;
}

void FriendManager::Install() {
    if (OpenFuncManager::Instance().IsFuncOpen(OpenFuncID)) RefreshFriendBuff();
    else MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
}

void FriendManager::Uninstall() {
    curFriendDic.clear();
    waitFriendDic.clear();
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
}

void FriendManager::OnUnlockBuild(MsgArgs* args) {
    // The message is sent for other features too; those leave the handler registered.
    if (!args || args->Get<int>(0) != OpenFuncID) return;
    RefreshFriendBuff();
    // One opening is enough: later refreshes are called directly.
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
}

int FriendManager::LevelOneBuff(int bondId) {
    const FriendLevelConfig* row = GetBuildFriendLevelCFG(bondId, 1);
    return row ? row->BuffLevel : 0;
}

void FriendManager::RefreshFriendBuff() {
    LineUpRules::RefreshFriends(CharacterManager::Instance().RoleToSite, curFriendDic, &waitFriendDic);
}

void FriendManager::GetFriendBuffByBattle(const std::map<int, RoleInfo>& lineUp, std::map<int, int>& bonds) {
    if (!OpenFuncManager::Instance().IsFuncOpen(OpenFuncID)) return;
    // Cleared after the feature check, so entries from an earlier line-up go but a closed feature
    // leaves the map alone.
    bonds.clear();
    for (const FriendConfig* bond : FriendConfig::ConfigList()) {
        if (std::all_of(bond->Friends.begin(), bond->Friends.end(), [&lineUp](int role) { return lineUp.contains(role); }))
            bonds[bond->ID] = LevelOneBuff(bond->ID);
    }
}

const FriendLevelConfig* FriendManager::GetBuildFriendLevelCFG(int bondId, int level) {
    return FriendLevelConfig::GetConfigByID(FriendLevelConfig::LevelId(bondId, level));
}

bool FriendManager::IsNewFriend(int bondId) {
    const auto& list = Data().ActiveFriendList;
    return std::find(list.begin(), list.end(), bondId) == list.end();
}

bool FriendManager::ActiveNewFriend(int bondId) {
    if (!IsNewFriend(bondId)) return false;
    Data().ActiveFriendList.push_back(bondId);
    // Marks the record as changed, so the new entry gets saved.
    Data().SaveFlag();
    return true;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::FriendManager);
