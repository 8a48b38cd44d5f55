#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"
#include "platform/SdkCallBacks.h"

/// The advert hub. While `UseAds` is off, every show answers true without an advert;
/// a rewarded show with no adapter registered answers false.
class SdkADManager : public NuvoFramework::Singleton::Singleton<SdkADManager> {
public:
    bool UseAds = true;

    engine::Delegate<void()> PreLoadHandler;
    engine::Delegate<void(SdkBoolCallBack)> InstallEventHandler;
    engine::Delegate<void()> UnInstallEventHandler;
    engine::Delegate<void(bool)> HideBannerHandler;
    engine::Delegate<void()> HideInterstitialHandler;
    engine::Delegate<void()> HideRewardedHandler;
    engine::Delegate<void(SdkBoolCallBack)> ShowBannerHandler;
    engine::Delegate<void(SdkBoolCallBack)> ShowInterstitialHandler;
    engine::Delegate<void(SdkBoolCallBack, std::string, std::string)> ShowRewardedHandler;

    void PreLoad();
    virtual void Install(SdkBoolCallBack callBack);
    virtual void Uninstall();
    void HideBanner(bool destroy);
    void HideInterstitial();
    void HideRewarded();
    void ShowBanner(SdkBoolCallBack callBack);
    void ShowInterstitial(SdkBoolCallBack callBack);
    void ShowRewarded(SdkBoolCallBack callBack, const std::string& aAdPlacement_ID, const std::string& aExtra);

    /// Binds or unbinds the advert adapter of the maker's SDK.
    void Register();
    void UnRegister();

private:
    bool AnsweredWithoutAds(const SdkBoolCallBack& callBack) const;
};

HD_SINGLETON_EXTERN(SdkADManager);
