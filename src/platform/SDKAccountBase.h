#pragma once
#include "platform/ISDKAccount.h"

/// Base of the account adapters: `Register` binds every operation into the account
/// hub's slot of the same name, `UnRegister` removes exactly those bindings. The
/// operations do nothing unless an adapter overrides them; `IsVisitor` answers true.
class SDKAccountBase : public ISDKAccount {
public:
    void RealName() override {}
    void Install(SdkBoolCallBack callBack) override = 0;
    virtual void UnInstall() {}
    void QueryAccountInfo(std::function<void(const SDKUser&)> callBack) override {}
    void Login(LoginModel loginModel) override {}
    void Login(LoginModel loginModel, SdkBoolTextCallBack callBack) override {}
    void BindAccount(std::string accountType, SdkBoolTextCallBack callBack) override {}
    void GetCloudSave(SdkBoolTextCallBack callBack) override {}
    void SetCloudSave(std::string cloudSave, SdkBoolCallBack callBack) override {}
    void DeleteCloudSave(SdkBoolCallBack callBack) override {}
    void SwitchAccount() override {}
    void IsVisitor(SdkBoolCallBack callBack) override {
        if (callBack) callBack(true);
    }
    void ClearToken() override {}

    void Register();
    void UnRegister();
};
