/*
 * Sets out what an advert adapter implements; `BaseAdAdapter` builds on it, adding hub
 * registration and an empty `Uninstall`.
 */
#pragma once
#include <string>

#include "platform/SdkCallBacks.h"

/// The advert adapter contract.
class IAdPlatform {
public:
    virtual ~IAdPlatform() = default;
    // `Install` and the three show operations report through `callBack`; the rest give no result.
    virtual void Install(SdkBoolCallBack callBack) = 0;
    virtual void Uninstall() = 0;
    virtual void PreLoad() = 0;
    virtual void ShowBanner(SdkBoolCallBack callBack) = 0;
    virtual void HideBanner(bool destroy) = 0;
    virtual void ShowInterstitial(SdkBoolCallBack callBack) = 0;
    virtual void HideInterstitial() = 0;
    virtual void ShowRewarded(SdkBoolCallBack callBack, std::string aAdPlacement_ID, std::string aExtra) = 0;
    virtual void HideRewarded() = 0;
};
