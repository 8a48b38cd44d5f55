/*
 * Declares the account operations, whose results come back through callbacks rather than return
 * values; `SDKAccountBase` gives all but `Install` a default.
 */
#pragma once
#include <functional>
#include <string>

#include "platform/LoginModel.h"
#include "platform/SDKUser.h"
#include "platform/SdkCallBacks.h"

/// What an account adapter offers the account hub.
class ISDKAccount {
public:
    virtual ~ISDKAccount() = default;
    virtual void Install(SdkBoolCallBack callBack) = 0;
    virtual void QueryAccountInfo(std::function<void(const SDKUser&)> callBack) = 0;
    // Two overloads share this name, so taking its address needs a cast, as in the binding list of
    // `SDKAccountBase.cpp`.
    virtual void Login(LoginModel loginModel) = 0;
    virtual void Login(LoginModel loginModel, SdkBoolTextCallBack callBack) = 0;
    virtual void BindAccount(std::string accountType, SdkBoolTextCallBack callBack) = 0;
    virtual void GetCloudSave(SdkBoolTextCallBack callBack) = 0;
    virtual void SetCloudSave(std::string cloudSave, SdkBoolCallBack callBack) = 0;
    virtual void DeleteCloudSave(SdkBoolCallBack callBack) = 0;
    virtual void SwitchAccount() = 0;
    virtual void IsVisitor(SdkBoolCallBack callBack) = 0;
    virtual void ClearToken() = 0;
    virtual void RealName() = 0;
};
