#include "data/progression/MinerManager.h"

#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

void MinerManager::SaveBattleData(const MinerBattleData& data) {
    MinerBattleData& saved = Data().minerBattleData;
    saved.CurWave = data.CurWave;
    saved.HouseHp = data.HouseHp;
    saved.CurExp = data.CurExp;
    saved.SeletectBuffCount = data.SeletectBuffCount;
    saved.BuffDic = data.BuffDic;
    Data().SaveFlag();
}

void MinerManager::FinishEnterBattle(int, bool) {
    MsgManager::Instance().Broadcast(BattleMsg::InstanceRefreshRed);
}

}  // namespace NuvoFramework::Persistent
