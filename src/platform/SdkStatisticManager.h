#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"
#include "platform/SdkCallBacks.h"

/// The statistics hub. The two event slots may be subscribed from any thread: the
/// delegate swaps its list whole under its own lock.
class SdkStatisticManager : public NuvoFramework::Singleton::Singleton<SdkStatisticManager> {
public:
    engine::Delegate<void(SdkBoolCallBack)> InstallEventHandler;
    engine::Delegate<void(std::string, std::string, std::string)> DOTEventHandler;
    engine::Delegate<void(std::string, std::string)> DOTComEventHandler;
    engine::Delegate<void(std::string, std::string)> SetUserPropertyEventHandler;
    engine::Delegate<void()> UnInstallEventHandler;

    void Install(SdkBoolCallBack callBack);
    void DOT(const std::string& key, const std::string& value, const std::string& tag);
    /// An attribution event (tag "adjust"): `iosToken` on iOS, `otherToken` on every other platform.
    void Attribution(const std::string& iosToken, const std::string& otherToken);
    void DOTCom(const std::string& key, const std::string& value);
    void SetUserProperty(const std::string& attributeKVJson, const std::string& setWay);
    void Uninstall();

    /// Registers and unregisters `AdapterSTZarnet`.
    void Register();
    void UnRegister();
};

HD_SINGLETON_EXTERN(SdkStatisticManager);
