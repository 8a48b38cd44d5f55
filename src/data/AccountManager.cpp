#include "data/AccountManager.h"

#include "framework/Log.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

namespace {
const std::string& BuildVersion() { return ProjectStreamConfig::projectStreamData().UpdateResouseVersion; }
}  // namespace

void AccountManager::Install() {
    // The attribution events read the account's age.
    StatisticSources::Instance().CreateAccountDurBySec = [] {
        AccountLocalData* data = HasInstance() ? Instance().LocalData() : nullptr;
        if (!data || data->CreateAccountTime <= 0) return std::int64_t{0};
        return TimeTools::GetTimeStamp() - data->CreateAccountTime;
    };
    if (LocalData()->lastVersion.empty()) VersionStep();
}

void AccountManager::UpVersion() {
    Log::Debug("本版升级:旧版本->" + LocalData()->lastVersion + "新版本->" + BuildVersion(), LogColor::green);
    VersionStep();
}

void AccountManager::VersionStep() {
    if (BuildVersion() == LocalData()->lastVersion) return;
    LocalData()->lastVersion = BuildVersion();
    LocalData()->SaveFlag();
}

}  // namespace NuvoFramework::Persistent
