#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/Singleton.h"
#include "platform/DotID.h"
#include "platform/SdkAccountManager.h"
#include "platform/SdkCallBacks.h"
#include "platform/SdkIapManager.h"

/// The one door from game code to the platform services. `Install` registers the five
/// hubs' adapters and installs the account hub first, then the other four.
class SDKHelper : public ScriptBaseModel::Singleton::Singleton<SDKHelper> {
public:
    /// Hubs that report an install.
    static constexpr int sdkNum = 5;
    static inline int initeSdkNum = 0;
    static inline int targetLeftSdkNum = 0;

    bool isJumpAD = false;
    std::function<void(bool)> sVidioCallback;
    int vidioID = 0;
    std::function<void(int, bool)> callRecharge;

    /// The install routine; `InstallEndCallBack` runs once all five hubs reported.
    engine::Routine Install(std::function<void()> InstallEndCallBack);
    void UnInstall();
    void IniteSdkEnd(bool isIniteOk);
    void PreLoad();

    /// A placeholder that reports every recharge as done; `_startCall` is not used.
    void Recharge(int aID, std::function<void(int, bool)> _callRecharge, std::function<void()> _startCall);
    void EndReCharge(int aID, bool isOk);

    void GetProductsList(const std::vector<std::string>& productIds, SdkIapManager::ProductsCallBack callBack);
    void Pay(const std::string& productId, SdkBoolTextCallBack callBack);
    void GetUncompleteOrders(SdkIapManager::OrdersCallBack callBack);
    void CompleteOrder(const std::string& orderId, const std::string& productId, const std::string& channelId,
                       SdkBoolTextCallBack callBack);

    /// Logs in as a visitor.
    void Login(SdkBoolTextCallBack callBack);
    void BindAccount(const std::string& accountType, SdkBoolTextCallBack callBack);
    void GetCloudSave(SdkBoolTextCallBack callBack);
    void SetCloudSave(const std::string& saveCloud, SdkBoolCallBack callBack);
    void DeleteCloudSave(SdkBoolCallBack callBack);

    /// One statistics event with its parameters (a JSON array).
    void Dot(DotID id, const std::vector<std::string>& params = {});
    void Rate();
    void GetActivity(const std::string& type, const std::string& uId, SdkBoolTextCallBack callBack);
    void CrashTest();
    void DoRedemptionCode(const std::string& code, SdkBoolTextCallBack callBack);

private:
    /// Both waits of one install yield this one object.
    static inline std::shared_ptr<engine::WaitUntil> waitInite;
};
