/*
 * Declares the operations of an other-services adapter, each a pure virtual, so an adapter must
 * implement all of them before it can be created.
 */
#pragma once
#include <string>

#include "platform/SdkCallBacks.h"

/// What an other-services adapter offers the other-services hub.
class ISdkOther {
public:
    virtual ~ISdkOther() = default;
    virtual void Install(SdkBoolCallBack callBack) = 0;
    virtual void Rate() = 0;
    virtual void OpenPrivateWindow() = 0;
    virtual void OpenUserProtocolWindow() = 0;
    virtual void OpenFollowUsWindow() = 0;
    // Answers with a flag and a text, as `DoRedemptionCode` does.
    virtual void GetActivity(std::string type, std::string uId, SdkBoolTextCallBack callBack) = 0;
    virtual void CrashTest() = 0;
    virtual void DoRedemptionCode(std::string code, SdkBoolTextCallBack callBack) = 0;
};
