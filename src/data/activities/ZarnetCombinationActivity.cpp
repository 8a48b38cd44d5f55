#include "data/activities/ZarnetCombinationActivity.h"

#include "config/CombinationActivityConfig.h"
#include "config/TaskByPoolConfig.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/platform/SystemClock.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

bool ZarnetCombinationActivity::IsActive() const {
    const CombinationActivityConfig* config = Config();
    if (!config || TimeTools::GetTimeStamp() >= endTime) return false;
    return config->Unlock.empty() || MainLevelManager::Instance().CurStage() > config->Unlock.front();
}

const CombinationActivityConfig* ZarnetCombinationActivity::Config() const {
    return Formula::GetConfig(CombinationActivityConfig::ConfigDic(), configId);
}

std::int64_t ZarnetCombinationActivity::StartZero() const {
    const std::int64_t wallSeconds = TimeTools::GetDateTime(startTime).Date().WallMicroseconds() / 1000000;
    // The offset that holds at that midnight, which differs from the start's on a zone change day.
    const std::int64_t guess = wallSeconds - engine::SystemClock::LocalOffsetSeconds(startTime);
    return wallSeconds - engine::SystemClock::LocalOffsetSeconds(guess);
}

int ZarnetCombinationActivity::Day() const {
    const std::int64_t since = TimeTools::GetTimeStamp() - StartZero();
    return since > 0 ? static_cast<int>(since / TimeTools::DaySeconds) : 0;
}

bool ZarnetCombinationActivity::HasRewardUnClaim() const {
    TaskByPool* pool = Pool();
    return pool && pool->HasRewardUnClaim();
}

int ZarnetCombinationActivity::PoolId() const {
    const CombinationActivityConfig* config = Config();
    if (!config || !TaskByPoolConfig::ConfigDic().ContainsKey(config->TaskConfigId)) return 0;
    return config->TaskConfigId;
}

TaskByPool* ZarnetCombinationActivity::Pool() const {
    const int id = PoolId();
    return id ? TaskByPoolManager::Instance().GetRecord(id) : nullptr;
}

void ZarnetCombinationActivity::OnStart() {
    const int id = PoolId();
    if (!id) return;
    TaskByPoolManager::Instance().AddRecord(id);
    if (TaskByPool* pool = Pool()) {
        pool->curActivityStartZero = StartZero();
        pool->InitPoolTaskProgressByActivity();
    }
}

void ZarnetCombinationActivity::OnLoad() {
    if (TaskByPool* pool = Pool()) pool->curActivityStartZero = StartZero();
}

void ZarnetCombinationActivity::OnEnd() {
    if (const int id = PoolId()) TaskByPoolManager::Instance().RemoveRecord(id);
}

}  // namespace NuvoFramework::Persistent
