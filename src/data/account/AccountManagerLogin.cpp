/*
 * Turns the platform's answers to login, bind and reset requests into changes of account state,
 * stored settings and local files. A public request passes the platform a callback, and the
 * matching private handler does the work once the answer arrives. OnLogin fills UserServerId,
 * which OnBind later compares with the answered user, so a login has to come before a bind for the
 * same user to be recognised. Where the local save is replaced or deleted, the restart is the last
 * step, so the game starts again on finished data.
 */
#include <charconv>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/account/AccountManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/persistence/LocalDataHandle.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/Log.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

std::string LocalDataDir() { return engine::Application::persistentDataPath() + "/LocalData"; }

// Runs after the local data has been dealt with; without a RestartGame the earlier steps stand and
// an error is logged.
void Restart() {
    if (AccountManager::RestartGame) AccountManager::RestartGame();
    else Log::Error("AccountManager: no restart is set", LogColor::red);
}

/// The string under `key`, empty when it is missing or not a string.
std::string StringAt(const nlohmann::json& object, const char* key) {
    // The type check comes before `get`, which would throw on a number or null: `{"accountId":7}`
    // gives an empty string.
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void AccountManager::Login() {
    // Cleared before the request, so an earlier success does not stand while the new answer is
    // pending.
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
    std::size_t bar = reply.find('|');
    // "u123|1700000000" has its bar at index 4, so the id is "u123". Without a bar the count is
    // npos, the whole reply is the id and the stamp stays 0.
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
    // A stamp of 0, from a reply without a usable time, leaves the game clock as it was.
    if (stamp > 0 && !ProjectStreamConfig::projectStreamData().IsGM) TimeTools::SetDateTimeStart(stamp);
}

void AccountManager::BindAccount(const std::string& accountType, std::function<void(int)> callBack) {
    SDKHelper::Instance().BindAccount(accountType, [this, callBack = std::move(callBack)](bool isOk, const std::string& reply) {
        OnBind(isOk, reply, callBack);
    });
}

void AccountManager::OnBind(bool isOk, const std::string& reply, const std::function<void(int)>& callBack) {
    // The answer carries the account and its cloud save: only its outcome is logged.
    Log::InfoF("BindAccount Result : {0}", isOk ? "True" : "False");
    // Holds `callBack` by reference, so it may only be used while OnBind runs; the box callback
    // below copies `callBack` because it can run later.
    auto answer = [&callBack](int result) {
        if (callBack) callBack(result);
    };
    if (!isOk) {
        answer(reply.empty() ? 3 : 4);
        return;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object either, so both
    // kinds of bad reply end in the branch below.
    nlohmann::json object = nlohmann::json::parse(reply, nullptr, false);
    if (!object.is_object()) {
        Log::Error("BindAccount: the reply is not a JSON object (" + std::to_string(reply.size()) + " bytes)",
                   LogColor::red);
        answer(4);
        return;
    }
    Log::Info("BindAccount Success current userId: " + UserServerId, LogColor::green);
    // Owns a copy of the account id, so the box can still call it after `object` is gone.
    auto keepBinding = [accountId = StringAt(object, "accountId")] {
        engine::StoredSettings::SetString(CurrentThirdAccountIdKey, accountId);
        engine::StoredSettings::Save();
    };
    if (StringAt(object, "userServerId") == UserServerId) {
        keepBinding();
        answer(2);
        return;
    }
    std::string cloudData = StringAt(object, "cloudData");
    if (!cloudData.empty()) {
        keepBinding();
        // Answered before the records are replaced, so a callBack that reads them still sees this
        // device's save.
        answer(1);
        SwitchToOtherUser(cloudData);
        Restart();
        return;
    }
    // The other user has no save, so taking that account deletes this device's save: only
    // on the player's word. Declined, the local binding and save stay as they were.
    FuncGuideServices::MessageBox box;
    box.titleLangId = SwitchToEmptyUserTitle;
    box.contentLangId = SwitchToEmptyUserText;
    box.callBack = [this, keepBinding, callBack](bool confirmed) {
        if (!confirmed) {
            if (callBack) callBack(3);
            return;
        }
        keepBinding();
        if (callBack) callBack(1);
        SwitchToOtherUser("");
        Restart();
    };
    FuncGuideServices::Box(box);
}

void AccountManager::SwitchToOtherUser(const std::string& cloudData) {
    if (cloudData.empty()) {
        DeleteDir(LocalDataDir());
        return;
    }
    LocalAndCloudMgr& cloud = LocalAndCloudMgr::Instance();
    const std::string text = cloud.Decrypt(cloudData);
    // The save itself stays out of the log.
    Log::Info("BindAccount Success cloudData : " + std::to_string(text.size()), LogColor::green);
    if (!cloud.AllToLocal(text)) {
        // Fresh records written over the local ones would lose this device's save.
        Log::Error("BindAccount: the cloud save cannot be read; the local records are kept", LogColor::red);
        return;
    }
    DataManager& registry = DataManager::Instance();
    registry.SwitchToCloudData();
    registry.SaveAllFlag();
    registry.SaveData();
    // The taken save is on disk before the game restarts on it.
    LocalDataHandle::WaitForWrites();
}

void AccountManager::ResetAccount() {
    // Turned off before the request, so no cloud save can follow the deletion. A failure turns it
    // on again with nothing local touched; after a success it stays off up to the restart.
    LocalAndCloudMgr::Instance().SetCanSaveCloud(false);
    LocalAndCloudMgr::Instance().DeleteCloudSave([this](bool isOk) { OnResetDeleted(isOk); });
}

void AccountManager::OnResetDeleted(bool isOk) {
    if (!isOk) {
        LocalAndCloudMgr::Instance().SetCanSaveCloud(true);
        return;
    }
    engine::StoredSettings::DeleteAll();
    engine::StoredSettings::Save();
    DeleteDir(LocalDataDir());
    Restart();
}

void AccountManager::DeleteDir(const std::string& path) {
    // A record written meanwhile would come back into the folder.
    LocalDataHandle::WaitForWrites();
    // The error_code overloads report through `error` instead of throwing, so a failed removal is
    // logged and the caller goes on.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::filesystem::remove_all(path, error);
    if (error) Log::Error("DeleteDir " + path + ": " + error.message(), LogColor::red);
}

}  // namespace NuvoFramework::Persistent
