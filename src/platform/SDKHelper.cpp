/*
 * Starts and stops the five SDK hubs and forwards the game's calls to them. `Install` is a
 * coroutine in two stages: the account hub first, then adverts, statistics, purchases and other
 * services together. Each hub is given a callback to `IniteSdkEnd`, which lowers the shared
 * counter `initeSdkNum`, and `AllReported` lets the routine go on once the counter is down to
 * `targetLeftSdkNum`. Most of the other methods just hand their arguments to one hub.
 */
#include "platform/SDKHelper.h"

#include <nlohmann/json.hpp>

#include "framework/Log.h"
#include "platform/SdkADManager.h"
#include "platform/SdkOtherManager.h"
#include "platform/SdkStatisticManager.h"

namespace {
bool AllReported() { return SDKHelper::targetLeftSdkNum >= SDKHelper::initeSdkNum; }
}  // namespace

engine::Routine SDKHelper::Install(std::function<void()> InstallEndCallBack) {
    waitInite = std::make_shared<engine::WaitUntil>(engine::WaitUntil{AllReported});
    // This copy keeps the wait object alive across the suspensions below even if `waitInite` is
    // replaced.
    std::shared_ptr<engine::WaitUntil> wait = waitInite;
    isJumpAD = false;
    initeSdkNum = sdkNum;
    SdkAccountManager::Instance().Register();
    SdkStatisticManager::Instance().Register();
    SdkADManager::Instance().Register();
    SdkIapManager::Instance().Register();
    SdkOtherManager::Instance().Register();

    // The lambda holds `this`, so the helper must outlive the last report.
    auto report = [this](bool ok) { IniteSdkEnd(ok); };
    // Set before the call so that a report made during `Install` still counts. Starting from 5,
    // the target is 4, and one report brings the counter there.
    targetLeftSdkNum = initeSdkNum - 1;
    SdkAccountManager::Instance().Install(report);
    co_await *wait;

    // Four reports are awaited this time: from 4 the target is 0. Computed after a hub had already
    // reported, it would be too low and the wait would not end.
    targetLeftSdkNum = initeSdkNum - 4;
    SdkADManager::Instance().Install(report);
    SdkStatisticManager::Instance().Install(report);
    SdkIapManager::Instance().Install(report);
    SdkOtherManager::Instance().Install(report);
    co_await *wait;

    // Runs before advert preloading; an empty callback is skipped.
    if (InstallEndCallBack) InstallEndCallBack();
    PreLoad();
}

// All hubs uninstall before the first one unregisters: the adapters' uninstall methods are hub
// bindings themselves, so these have to be still in place.
void SDKHelper::UnInstall() {
    SdkAccountManager::Instance().Uninstall();
    SdkADManager::Instance().Uninstall();
    SdkStatisticManager::Instance().Uninstall();
    SdkIapManager::Instance().Uninstall();
    SdkOtherManager::Instance().Uninstall();
    SdkAccountManager::Instance().UnRegister();
    SdkStatisticManager::Instance().UnRegister();
    SdkADManager::Instance().UnRegister();
    SdkIapManager::Instance().UnRegister();
    SdkOtherManager::Instance().UnRegister();
}

void SDKHelper::IniteSdkEnd(bool isIniteOk) {
    // A failed install lowers the counter too, so it does not hold up the start; a hub that never
    // reports does.
    --initeSdkNum;
    Log::Debug(std::string(">>IniteSdkEnd:isIniteOk") + (isIniteOk ? "True" : "False") +
                   "initeSdkNum:" + std::to_string(initeSdkNum),
               LogColor::green);
}

void SDKHelper::PreLoad() {
    Log::Debug("Sdk预加载广告------", LogColor::green);
    SdkADManager::Instance().PreLoad();
}

void SDKHelper::Recharge(int aID, std::function<void(int, bool)> _callRecharge, std::function<void()>) {
    callRecharge = std::move(_callRecharge);
    EndReCharge(aID, true);
}

// The callback stays stored, so each later call reaches it again until `Recharge` replaces it.
void SDKHelper::EndReCharge(int aID, bool isOk) {
    if (callRecharge) callRecharge(aID, isOk);
}

void SDKHelper::GetProductsList(const std::vector<std::string>& productIds, SdkIapManager::ProductsCallBack callBack) {
    SdkIapManager::Instance().GetProductsList(productIds, std::move(callBack));
}

void SDKHelper::Pay(const std::string& productId, SdkBoolTextCallBack callBack) {
    SdkIapManager::Instance().Pay(productId, std::move(callBack));
}

void SDKHelper::GetUncompleteOrders(SdkIapManager::OrdersCallBack callBack) {
    SdkIapManager::Instance().GetUncompleteOrders(std::move(callBack));
}

void SDKHelper::CompleteOrder(const std::string& orderId, const std::string& productId, const std::string& channelId,
                              SdkBoolTextCallBack callBack) {
    SdkIapManager::Instance().CompleteOrder(orderId, productId, channelId, std::move(callBack));
}

void SDKHelper::Login(SdkBoolTextCallBack callBack) {
    SdkAccountManager::Instance().Login(LoginModel::Visitor, std::move(callBack));
}

void SDKHelper::BindAccount(const std::string& accountType, SdkBoolTextCallBack callBack) {
    SdkAccountManager::Instance().BindAccount(accountType, std::move(callBack));
}

void SDKHelper::GetCloudSave(SdkBoolTextCallBack callBack) {
    SdkAccountManager::Instance().GetCloudSave(std::move(callBack));
}

void SDKHelper::SetCloudSave(const std::string& saveCloud, SdkBoolCallBack callBack) {
    SdkAccountManager::Instance().SetCloudSave(saveCloud, std::move(callBack));
}

void SDKHelper::DeleteCloudSave(SdkBoolCallBack callBack) {
    SdkAccountManager::Instance().DeleteCloudSave(std::move(callBack));
}

void SDKHelper::Rate() { SdkOtherManager::Instance().Rate(); }

void SDKHelper::GetActivity(const std::string& type, const std::string& uId, SdkBoolTextCallBack callBack) {
    SdkOtherManager::Instance().GetActivity(type, uId, std::move(callBack));
}

void SDKHelper::CrashTest() { SdkOtherManager::Instance().CrashTest(); }

void SDKHelper::DoRedemptionCode(const std::string& code, SdkBoolTextCallBack callBack) {
    SdkOtherManager::Instance().DoRedemptionCode(code, std::move(callBack));
}
