/*
 * Passes account calls on to the delegate slots, which Register fills with the adapter's methods.
 * The hub keeps no account state and adds no answer of its own outside Install, so a callback
 * handed to an empty slot is not called.
 */
#include "platform/SdkAccountManager.h"

#include "platform/SdkInstallSlot.h"

#include "platform/AdapterACZarnet.h"

void SdkAccountManager::Install(SdkBoolCallBack callback) {
    // With an empty slot the callback gets true at once, so an install does not hang without an
    // adapter.
    InstallThroughSlot(InstallEventHandler, std::move(callback));
}

void SdkAccountManager::Uninstall() { UnInstallEventHandler(); }
void SdkAccountManager::RealName() { RealNameHandler(); }
void SdkAccountManager::Login(LoginModel loginModel) { LoginHandler(loginModel); }

// The two Login overloads use separate slots: this one reaches LoginNewHandler, the one without a
// callback LoginHandler.
void SdkAccountManager::Login(LoginModel loginModel, SdkBoolTextCallBack callBack) {
    LoginNewHandler(loginModel, std::move(callBack));
}

void SdkAccountManager::BindAccount(const std::string& accountType, SdkBoolTextCallBack callBack) {
    BindAccountHandler(accountType, std::move(callBack));
}

void SdkAccountManager::GetCloudSave(SdkBoolTextCallBack callBack) { GetCloudSaveHandler(std::move(callBack)); }

void SdkAccountManager::SetCloudSave(const std::string& saveCloud, SdkBoolCallBack callBack) {
    SetCloudSaveHandler(saveCloud, std::move(callBack));
}

void SdkAccountManager::DeleteCloudSave(SdkBoolCallBack callBack) { DeleteCloudSaveHandler(std::move(callBack)); }
void SdkAccountManager::SwitchAccount() { SwitchAccountHandler(); }
void SdkAccountManager::IsVisitor(SdkBoolCallBack callBack) { IsVisitorHandler(std::move(callBack)); }
void SdkAccountManager::QueryAccountInfo(UserCallBack callBack) { QueryAccountInfoHandler(std::move(callBack)); }

void SdkAccountManager::Register() { AdapterACZarnet::Instance().Register(); }
void SdkAccountManager::UnRegister() { AdapterACZarnet::Instance().UnRegister(); }

HD_SINGLETON_INSTANTIATE(SdkAccountManager);
