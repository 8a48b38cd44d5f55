/*
 * Declares a slot for each service and the method that invokes it, so callers depend on this hub
 * and not on the adapter behind it. The window and rating calls report nothing back, while the
 * install, the redemption code and the activity request carry a callback for their result.
 */
#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"
#include "platform/SdkCallBacks.h"

/// The hub of the other services: rating, web pages, redemption codes and activities.
class SdkOtherManager : public NuvoFramework::Singleton::Singleton<SdkOtherManager> {
public:
    engine::Delegate<void(SdkBoolCallBack)> InstallEventHandler;
    engine::Delegate<void()> UnInstallEventHandler;
    engine::Delegate<void()> RateHandler;
    engine::Delegate<void()> OpenPrivateWindowHandler;
    engine::Delegate<void()> OpenUserProtocolWindowHandler;
    engine::Delegate<void()> OpenFollowUsWindowHandler;
    engine::Delegate<void(std::string, SdkBoolTextCallBack)> DoRedemptionCodeHandler;
    // The texts are `type` and then `uId`, as in GetActivity; a subscriber that reads them the
    // other way round would still compile.
    engine::Delegate<void(std::string, std::string, SdkBoolTextCallBack)> GetActivityHandler;
    engine::Delegate<void()> CrashTestHandler;

    void Install(SdkBoolCallBack callback);
    void Uninstall();
    void Rate();
    void OpenPrivateWindow();
    void OpenUserProtocolWindow();
    void OpenFollowUsWindow();
    void DoRedemptionCode(const std::string& code, SdkBoolTextCallBack callBack);
    /// With no adapter: (false, "") at once.
    void GetActivity(const std::string& type, const std::string& uId, SdkBoolTextCallBack callBack);
    void CrashTest();

    /// Registers and unregisters `AdapterOtherZarnet`.
    void Register();
    void UnRegister();
};

HD_SINGLETON_EXTERN(SdkOtherManager);
