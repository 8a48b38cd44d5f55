/*
 * Runs the account's login and keeps the version in its record current. Login gives the platform a
 * callback; the reply arrives in OnLogin, which sets the login state and may move the game clock.
 * Install and UpVersion both end in VersionStep, which saves only when the version differs.
 */
#include "data/AccountManager.h"

#include <charconv>

#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

namespace {
const std::string& BuildVersion() { return ProjectStreamConfig::projectStreamData().UpdateResouseVersion; }
}  // namespace

void AccountManager::Login() {
    IsLoginSuccess = false;
    SDKHelper::Instance().Login([this](bool isOk, const std::string& reply) { OnLogin(isOk, reply); });
}

void AccountManager::OnLogin(bool isOk, const std::string& reply) {
    Log::InfoF("Login Result : {0}", isOk ? "True" : "False");
    IsLoginSuccess = isOk;
    if (!isOk) {
        if (ShowLoginTips) ShowLoginTips();
        return;
    }
    // The reply "u7|1700" gives id "u7" and stamp 1700. Without a bar, the whole reply is the id
    // and the stamp stays 0, which leaves the clock alone.
    std::size_t bar = reply.find('|');
    UserServerId = reply.substr(0, bar);
    std::int64_t stamp = 0;
    if (bar != std::string::npos) {
        const char* first = reply.data() + bar + 1;
        const char* last = reply.data() + reply.size();
        if (std::from_chars(first, last, stamp).ec != std::errc{}) {
            Log::Warning("Login: the server time is not a number: " + reply.substr(bar + 1), LogColor::yellow);
            stamp = 0;
        }
    }
    LoginTimeStamp = stamp;
    if (stamp > 0 && !ProjectStreamConfig::projectStreamData().IsGM) TimeTools::SetDateTimeStart(stamp);
}

void AccountManager::Install() {
    // The attribution events read the account's age.
    StatisticSources::Instance().CreateAccountDurBySec = [] {
        // HasInstance is asked first, so reading the age does not create the manager.
        AccountLocalData* data = HasInstance() ? Instance().LocalData() : nullptr;
        if (!data || data->CreateAccountTime <= 0) return std::int64_t{0};
        return TimeTools::GetTimeStamp() - data->CreateAccountTime;
    };
    if (LocalData()->lastVersion.empty()) VersionStep();
}

void AccountManager::UpVersion() {
    // Logged before VersionStep, which overwrites the old version.
    Log::Debug("本版升级:旧版本->" + LocalData()->lastVersion + "新版本->" + BuildVersion(), LogColor::green);
    VersionStep();
}

void AccountManager::VersionStep() {
    if (BuildVersion() == LocalData()->lastVersion) return;
    LocalData()->lastVersion = BuildVersion();
    LocalData()->SaveFlag();
}

}  // namespace NuvoFramework::Persistent
