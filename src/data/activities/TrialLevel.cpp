/*
 * Counts one trial's battles, won chains and claimed rewards for the day and checks them against
 * the config's daily limits. Each counting step flags the save record.
 */
#include "data/activities/TrialLevel.h"

#include "config/TrialLevelConfig.h"
#include "data/activities/TrialLevelManager.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {

void FlagRecord() {
    if (auto* data = TrialLevelManager::Instance().LocalData()) data->SaveFlag();
}

}  // namespace

const TrialLevelConfig* TrialLevel::Config() const { return Formula::GetConfig(TrialLevelConfig::ConfigDic(), id); }

bool TrialLevel::CanBattle() const {
    const TrialLevelConfig* config = Config();
    return config && dailyBattleCount < config->DailyBattleCount;
}

void TrialLevel::CountBattle() {
    ++dailyBattleCount;
    FlagRecord();
}

void TrialLevel::CompleteLevel() {
    ++dailyCompleteLevelCount;
    FlagRecord();
}

bool TrialLevel::HasClaimedAll() const {
    const TrialLevelConfig* config = Config();
    // A missing config row counts as all claimed, so `ClaimReward` then does nothing.
    return !config || dailyClaimRewardCount >= config->DailyRewardCount;
}

// With a daily limit of 2 and three wins, two claims pass and the third win stays unrewarded.
bool TrialLevel::HasRewardUnClaim() const { return dailyClaimRewardCount < dailyCompleteLevelCount && !HasClaimedAll(); }

void TrialLevel::ClaimReward() {
    if (!HasRewardUnClaim()) return;
    ++dailyClaimRewardCount;
    FlagRecord();
}

// Does not flag the record; the manager does so once after resetting every trial.
void TrialLevel::UpdateDaily() {
    dailyBattleCount = 0;
    dailyClaimRewardCount = 0;
    dailyCompleteLevelCount = 0;
}

}  // namespace NuvoFramework::Persistent
