/*
 * Computes the bank's buffed output and capacity and starts its production. OnInite prepares the
 * saved record and the interval before it starts ticking and refreshes the reward; from then on
 * onUpdate refreshes whenever CountTick reports a step.
 */
#include "data/community/BankManager.h"

#include "config/ComBuffTP.h"
#include "data/account/BuffManager.h"
#include "engine/math/FloatMath.h"

namespace NuvoFramework::Persistent {

namespace {

int Buffed(ComBuffTP type, int value) {
    // A buff of 0.25 on 10 coins gives 12.5, which rounds to 12.
    return engine::FloatMath::RoundToInt((1 + BuffManager::Instance().GetComBuff(static_cast<int>(type))) * value);
}

}  // namespace

int BankManager::GetAddUPNum(const Build_BankLevelConfig* row) const {
    if (!row) row = GetCurrentBuildCFG();
    return row ? Buffed(ComBuffTP::BANK_UP, row->ProductValue) : 0;
}

int BankManager::GetMaxUPContent(const Build_BankLevelConfig* row) const {
    if (!row) row = GetCurrentBuildCFG();
    return row ? Buffed(ComBuffTP::BANK_MAX_UP, row->MaxContent) : 0;
}

void BankManager::OnInite() {
    BankLocalData& data = Data();
    // A bank produces nothing for the time before it was built.
    if (data.Timestamp == -2) {
        data.Timestamp = TimeTools::GetTimeStamp();
        data.SaveFlag();
    }
    const Build_BankLevelConfig* row = GetCurrentBuildCFG();
    // A negative stored amount is replaced by the row's capacity without the buff.
    if (data.CurrentContent < 0 && row) data.CurrentContent = row->MaxContent;
    sMaxInerVal = row ? static_cast<float>(row->ProductInterval) : 0;
    StartTicking();
    // Comes after the timestamp is set, so a new bank is not credited from -2.
    RefreshReward();
}

void BankManager::onUpdate() {
    if (CountTick()) RefreshReward();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::BankManager);
