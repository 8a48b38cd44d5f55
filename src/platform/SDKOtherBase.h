#pragma once
#include "platform/ISdkOther.h"

/// Base of the other-services adapters: `Register` binds every operation into the
/// other-services hub's slot of its name, `UnRegister` removes exactly those. The
/// operations do nothing unless an adapter overrides them.
class SDKOtherBase : public ISdkOther {
public:
    void Install(SdkBoolCallBack callBack) override = 0;
    virtual void UnInstall() {}
    void Rate() override {}
    void OpenPrivateWindow() override {}
    void OpenUserProtocolWindow() override {}
    void OpenFollowUsWindow() override {}
    void GetActivity(std::string type, std::string uId, SdkBoolTextCallBack callBack) override {}
    void CrashTest() override {}
    void DoRedemptionCode(std::string code, SdkBoolTextCallBack callBack) override {}

    void Register();
    void UnRegister();
};
