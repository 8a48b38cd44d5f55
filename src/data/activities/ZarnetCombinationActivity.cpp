#include "data/activities/ZarnetCombinationActivity.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "config/CombinationActivityConfig.h"
#include "config/TaskByPoolConfig.h"
#include "data/JsonMapper.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/platform/SystemClock.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

bool ZarnetCombinationActivity::IsUnlock() const {
    const CombinationActivityConfig* config = Config();
    return config && (config->Unlock.empty() || MainLevelManager::Instance().CurStage() > config->Unlock.front());
}

bool ZarnetCombinationActivity::IsActive() const { return TimeTools::GetTimeStamp() < endTime && IsUnlock(); }

const CombinationActivityConfig* ZarnetCombinationActivity::Config() const {
    return Formula::GetConfig(CombinationActivityConfig::ConfigDic(), ConfigId);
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

GachaByTotalTimes* ZarnetCombinationActivity::FuncGacha() const {
    const CombinationActivityConfig* config = Config();
    return config ? GachaByTotalTimesManager::Instance().GetRecord(config->GachaConfigId) : nullptr;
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

void ZarnetCombinationActivity::OnContentChanged(const Content& fresh) {
    content = fresh;
    const nlohmann::json args = nlohmann::json::parse(GetValue(0), nullptr, false);
    const auto named = args.is_object() ? args.find(K_CombinationActivityConfigId) : args.end();
    if (named != args.end() && named->is_number_integer() && std::in_range<std::int32_t>(named->get<std::int64_t>())) {
        ConfigId = named->get<std::int32_t>();
        return;
    }
    auto& table = CombinationActivityConfig::ConfigDic();
    ConfigId = table.begin() == table.end() ? 0 : table.begin()->first;
}

void ZarnetCombinationActivity::ResetProfile() {
    if (Config()) OnEnd();
    PurchasedProgress = 0;
    if (IsUnlock()) OnStart();
}

std::string ZarnetCombinationActivity::ToJson() const { return ::data::JsonMapper::ToJson(*this); }

}  // namespace NuvoFramework::Persistent
