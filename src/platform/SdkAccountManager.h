#pragma once
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"
#include "platform/LoginModel.h"
#include "platform/SDKUser.h"
#include "platform/SdkCallBacks.h"

/// The account hub: login, binding and the cloud copy of the save. Its slots are filled
/// by the account adapter when it registers; an empty slot answers as each operation says.
class SdkAccountManager : public NuvoFramework::Singleton::Singleton<SdkAccountManager> {
public:
    using UserCallBack = std::function<void(const SDKUser&)>;

    engine::Delegate<void(SdkBoolCallBack)> InstallEventHandler;
    engine::Delegate<void()> UnInstallEventHandler;
    engine::Delegate<void()> RealNameHandler;
    engine::Delegate<void(LoginModel)> LoginHandler;
    engine::Delegate<void(LoginModel, SdkBoolTextCallBack)> LoginNewHandler;
    engine::Delegate<void(std::string, SdkBoolTextCallBack)> BindAccountHandler;
    engine::Delegate<void(SdkBoolTextCallBack)> GetCloudSaveHandler;
    engine::Delegate<void(std::string, SdkBoolCallBack)> SetCloudSaveHandler;
    engine::Delegate<void(SdkBoolCallBack)> DeleteCloudSaveHandler;
    engine::Delegate<void()> SwitchAccountHandler;
    engine::Delegate<void(SdkBoolCallBack)> IsVisitorHandler;
    engine::Delegate<void(UserCallBack)> QueryAccountInfoHandler;

    /// With no adapter the install answers true at once.
    void Install(SdkBoolCallBack callback);
    void Uninstall();
    void RealName();
    void Login(LoginModel loginModel);
    /// With no adapter the callback is never called.
    void Login(LoginModel loginModel, SdkBoolTextCallBack callBack);
    void BindAccount(const std::string& accountType, SdkBoolTextCallBack callBack);
    void GetCloudSave(SdkBoolTextCallBack callBack);
    void SetCloudSave(const std::string& saveCloud, SdkBoolCallBack callBack);
    void DeleteCloudSave(SdkBoolCallBack callBack);
    void SwitchAccount();
    void IsVisitor(SdkBoolCallBack callBack);
    void QueryAccountInfo(UserCallBack callBack);

    /// Registers or unregisters `AdapterACZarnet`.
    void Register();
    void UnRegister();
};

HD_SINGLETON_EXTERN(SdkAccountManager);
