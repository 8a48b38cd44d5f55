#pragma once
#include "platform/IAdPlatform.h"

/// Base of the advert adapters: `Register` binds every operation into the advert hub's
/// slot of its name, `UnRegister` removes exactly those.
class BaseAdAdapter : public IAdPlatform {
public:
    void HideBanner(bool destroy) override = 0;
    void HideInterstitial() override = 0;
    void HideRewarded() override = 0;
    void Install(SdkBoolCallBack callBack) override = 0;
    void ShowBanner(SdkBoolCallBack callBack) override = 0;
    void ShowInterstitial(SdkBoolCallBack callBack) override = 0;
    void ShowRewarded(SdkBoolCallBack callBack, std::string aAdPlacement_ID, std::string aExtra) override = 0;
    void PreLoad() override = 0;
    void Uninstall() override {}

    void Register();
    void UnRegister();
};
