/*
 * Forwards statistics events and user properties to the slots of the registered adapter, with no
 * queue in between, so an event sent before Register is not held back for later. Attribution is
 * built on DOT and therefore reaches the same subscribers as an ordinary event.
 */
#include "platform/SdkStatisticManager.h"

#include "engine/platform/Application.h"
#include "platform/AdapterSTZarnet.h"
#include "platform/SdkInstallSlot.h"

void SdkStatisticManager::Install(SdkBoolCallBack callBack) {
    InstallThroughSlot(InstallEventHandler, std::move(callBack));
}

void SdkStatisticManager::DOT(const std::string& key, const std::string& value, const std::string& tag) {
    DOTEventHandler(key, value, tag);
}

void SdkStatisticManager::Attribution(const std::string& iosToken, const std::string& otherToken) {
    const bool ios = engine::Application::platform() == engine::Platform::IOS;
    // The value stays empty because the token is the event key: Attribution("a", "b") on Android
    // becomes DOT("b", "", "adjust").
    DOT(ios ? iosToken : otherToken, "", "adjust");
}

void SdkStatisticManager::DOTCom(const std::string& key, const std::string& value) { DOTComEventHandler(key, value); }

void SdkStatisticManager::SetUserProperty(const std::string& attributeKVJson, const std::string& setWay) {
    SetUserPropertyEventHandler(attributeKVJson, setWay);
}

void SdkStatisticManager::Uninstall() { UnInstallEventHandler(); }

void SdkStatisticManager::Register() { AdapterSTZarnet::Instance().Register(); }
void SdkStatisticManager::UnRegister() { AdapterSTZarnet::Instance().UnRegister(); }

HD_SINGLETON_INSTANTIATE(SdkStatisticManager);
