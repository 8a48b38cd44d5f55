#include "data/activities/ZarnetCombinationActivity.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "config/CombinationActivityConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "config/GiftPackByPoolConfig.h"
#include "config/PassRewardsByPoolConfig.h"
#include "config/TrialLevelConfig.h"
#include "config/TaskByPoolConfig.h"
#include "data/JsonMapper.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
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

namespace {

// A function's id counts only when its table holds it.
template <class Row>
int FuncId(const CombinationActivityConfig* config, int CombinationActivityConfig::*column) {
    if (!config || !Row::ConfigDic().ContainsKey(config->*column)) return 0;
    return config->*column;
}

}  // namespace

ZarnetCombinationActivity::~ZarnetCombinationActivity() {
    // A manager gone at shutdown holds no link; asking for it would make a new one.
    if (!PassRewardsByPoolManager::HasInstance() || !PassRewardsByPoolManager::Instance().LocalData()) return;
    for (auto& [id, pass] : PassRewardsByPoolManager::Instance().LocalData()->passRewardByPoolRecords)
        if (pass.IGetProgress == this) pass.IGetProgress = nullptr;
}

PassRewardByPool* ZarnetCombinationActivity::FuncPassReward() const {
    const CombinationActivityConfig* config = Config();
    return config ? PassRewardsByPoolManager::Instance().GetRecord(config->PassRewardConfigId) : nullptr;
}

TrialLevel* ZarnetCombinationActivity::FuncTrial() const {
    const CombinationActivityConfig* config = Config();
    return config ? TrialLevelManager::Instance().GetRecord(config->TrialLevelConfigId) : nullptr;
}

GiftPackByPool* ZarnetCombinationActivity::FuncGiftPack() const {
    const CombinationActivityConfig* config = Config();
    return config ? GiftPackByPoolManager::Instance().GetRecord(config->GiftPackConfigId) : nullptr;
}

int ZarnetCombinationActivity::GetCurPassRewardLevel() const {
    const PassRewardByPool* pass = FuncPassReward();
    return pass ? pass->GetLastUnlocked() : 0;
}

GachaByTotalTimes* ZarnetCombinationActivity::FuncGacha() const {
    const CombinationActivityConfig* config = Config();
    return config ? GachaByTotalTimesManager::Instance().GetRecord(config->GachaConfigId) : nullptr;
}

int ZarnetCombinationActivity::PoolId() const {
    return FuncId<TaskByPoolConfig>(Config(), &CombinationActivityConfig::TaskConfigId);
}

TaskByPool* ZarnetCombinationActivity::Pool() const {
    const int id = PoolId();
    return id ? TaskByPoolManager::Instance().GetRecord(id) : nullptr;
}

void ZarnetCombinationActivity::OnStart() {
    const CombinationActivityConfig* config = Config();
    if (const int gacha = FuncId<GachaByTotalTimesConfig>(config, &CombinationActivityConfig::GachaConfigId))
        GachaByTotalTimesManager::Instance().AddRecord(gacha);
    if (const int pass = FuncId<PassRewardsByPoolConfig>(config, &CombinationActivityConfig::PassRewardConfigId)) {
        PassRewardsByPoolManager::Instance().AddRecord(pass);
        if (PassRewardByPool* record = FuncPassReward()) record->IGetProgress = this;
    }
    if (const int id = PoolId()) {
        TaskByPoolManager::Instance().AddRecord(id);
        if (TaskByPool* pool = Pool()) {
            pool->curActivityStartZero = StartZero();
            pool->InitPoolTaskProgressByActivity();
        }
    }
    if (const int trial = FuncId<TrialLevelConfig>(config, &CombinationActivityConfig::TrialLevelConfigId))
        TrialLevelManager::Instance().AddRecord(trial);
    if (const int packs = FuncId<GiftPackByPoolConfig>(config, &CombinationActivityConfig::GiftPackConfigId))
        GiftPackByPoolManager::Instance().AddRecord(packs);
}

void ZarnetCombinationActivity::OnLoad() {
    if (PassRewardByPool* pass = FuncPassReward()) pass->IGetProgress = this;
    if (TaskByPool* pool = Pool()) pool->curActivityStartZero = StartZero();
}

void ZarnetCombinationActivity::OnEnd() {
    const CombinationActivityConfig* config = Config();
    if (config) GachaByTotalTimesManager::Instance().RemoveRecord(config->GachaConfigId);
    if (config) PassRewardsByPoolManager::Instance().RemoveRecord(config->PassRewardConfigId);
    if (const int id = PoolId()) TaskByPoolManager::Instance().RemoveRecord(id);
    if (config) TrialLevelManager::Instance().RemoveRecord(config->TrialLevelConfigId);
    if (config) GiftPackByPoolManager::Instance().RemoveRecord(config->GiftPackConfigId);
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
