#include "platform/SdkStatisticManager.h"

#include "platform/AdapterSTZarnet.h"
#include "platform/SdkInstallSlot.h"

void SdkStatisticManager::Install(SdkBoolCallBack callBack) {
    InstallThroughSlot(InstallEventHandler, std::move(callBack));
}

void SdkStatisticManager::DOT(const std::string& key, const std::string& value, const std::string& tag) {
    DOTEventHandler(key, value, tag);
}

void SdkStatisticManager::DOTCom(const std::string& key, const std::string& value) { DOTComEventHandler(key, value); }

void SdkStatisticManager::SetUserProperty(const std::string& attributeKVJson, const std::string& setWay) {
    SetUserPropertyEventHandler(attributeKVJson, setWay);
}

void SdkStatisticManager::Uninstall() { UnInstallEventHandler(); }

void SdkStatisticManager::Register() { AdapterSTZarnet::Instance().Register(); }
void SdkStatisticManager::UnRegister() { AdapterSTZarnet::Instance().UnRegister(); }

HD_SINGLETON_INSTANTIATE(SdkStatisticManager);
