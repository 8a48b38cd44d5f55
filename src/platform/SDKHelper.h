#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/Singleton.h"
#include "platform/AD_Placement.h"
#include "platform/DotID.h"
#include "platform/SdkAccountManager.h"
#include "platform/DotArg.h"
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

    /// Shows a rewarded video under the click mask with the music paused; `callback`
    /// gets true when the reward was earned. Every path ends in `LookEnd`.
    void LookVideo(std::function<void(bool)> callback, AD_Placement placement);
    /// The end of every video request: closes the mask, answers, counts the advert or
    /// shows the failure toast, and resumes the music.
    void LookEnd(bool aTag);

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

    void Rate();
    void GetActivity(const std::string& type, const std::string& uId, SdkBoolTextCallBack callBack);
    void CrashTest();
    void DoRedemptionCode(const std::string& code, SdkBoolTextCallBack callBack);

    /// Item id to count, in the order the items were gained or lost.
    using ItemCounts = std::vector<std::pair<int, std::int64_t>>;

    /// The statistics event `aMainKey` with `args` as its parameters "velmora_arg<i>",
    /// preceded by the common values (none for item events) and, for coins and
    /// diamonds, by a "virtual_currency" event.
    void Dot(DotID aMainKey, const DotArgs& args = {});
    /// One `GetItem` per added item, one `DelItem` per removed item, then the event;
    /// either list may be absent.
    void Dot(DotID aMainKey, const ItemCounts* delItemDic, const ItemCounts* addItemDic, const DotArgs& args);
    /// `DelItem` of `delItem`, `GetItem` of `addItem`, then the event.
    void Dot(DotID aMainKey, std::pair<int, std::int64_t> delItem, std::pair<int, std::int64_t> addItem,
             const DotArgs& args);
    /// The event only; the two item texts are not sent.
    void Dot(DotID aMainKey, const std::string& delItemStr, const std::string& addItemStr, const DotArgs& args);
    /// One `GetItem` (isAdd) or `DelItem`, then the event.
    void Dot(DotID aMainKey, std::int64_t aItemID, std::int64_t aValues, bool isAdd, const DotArgs& args);
    /// A raw event with a ready parameter text and no common values.
    void Dot(const std::string& eventName, const std::string& msg);
    void DotClickBtn(const std::string& alias, const std::string& uiName, const std::string& btnName,
                     const std::string& arg);
    void DotVirtualCurrency(const std::string& type, const std::string& behaviour, std::int64_t num,
                            const std::string& pos, const std::string& sceneId);
    /// The parameter text of `args`; `key` is not used.
    static std::string DotJson(const std::string& key, const DotArgs& args);
    static std::string DotJsonForZarnet(const std::string& key, const DotArgs& args);
    void SetUserProperty(const std::string& attributeKVJson, const std::string& setWay);

    /// The game clock's seconds as text.
    static std::string GetStatisticTime();
    /// No device or user id is sent: both are empty.
    static std::string GetDeiviceID() { return {}; }
    static std::string GetUserID() { return {}; }
    /// "<device>_<user>_<time>", so two underscores and the seconds.
    static std::string GetSystemInfo();

private:
    void SendCommonValues();
    /// The event's log line and its hand-over to the statistics hub.
    static void SendMain(DotID aMainKey, const std::string& json);

    /// Both waits of one install yield this one object.
    static inline std::shared_ptr<engine::WaitUntil> waitInite;
};
