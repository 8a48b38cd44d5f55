/*
 * Forwards advert calls to the delegate slots, where a registered adapter does the work. The three
 * show calls first ask AnsweredWithoutAds, while preload and the hide calls go straight to their
 * slots.
 */
#include "platform/SdkADManager.h"

#include "framework/Log.h"
#include "platform/AdapterADZarnet.h"
#include "platform/SdkInstallSlot.h"

void SdkADManager::PreLoad() { PreLoadHandler(); }

void SdkADManager::Install(SdkBoolCallBack callBack) {
    InstallThroughSlot(InstallEventHandler, std::move(callBack));
}

void SdkADManager::Uninstall() { UnInstallEventHandler(); }
void SdkADManager::HideBanner(bool destroy) { HideBannerHandler(destroy); }
void SdkADManager::HideInterstitial() { HideInterstitialHandler(); }
void SdkADManager::HideRewarded() { HideRewardedHandler(); }

void SdkADManager::ShowBanner(SdkBoolCallBack callBack) {
    if (AnsweredWithoutAds(callBack)) return;
    ShowBannerHandler(std::move(callBack));
}

void SdkADManager::ShowInterstitial(SdkBoolCallBack callBack) {
    if (AnsweredWithoutAds(callBack)) return;
    ShowInterstitialHandler(std::move(callBack));
}

void SdkADManager::ShowRewarded(SdkBoolCallBack callBack, const std::string& aAdPlacement_ID,
                                const std::string& aExtra) {
    // This check comes before the adapter check, so with adverts off the answer is true even when
    // no adapter is bound.
    if (AnsweredWithoutAds(callBack)) return;
    // Without an adapter nobody would ever answer the caller.
    if (!ShowRewardedHandler.HasSubscribers()) {
        Log::Warning("SdkADManager ShowRewarded: no advert adapter " + aAdPlacement_ID, LogColor::yellow);
        if (callBack) callBack(false);
        return;
    }
    ShowRewardedHandler(std::move(callBack), aAdPlacement_ID, aExtra);
}

// A true result means the request is finished and the caller must return, or the callback could be
// answered twice. Taking it by reference leaves it intact for the later move.
bool SdkADManager::AnsweredWithoutAds(const SdkBoolCallBack& callBack) const {
    if (UseAds) return false;
    if (callBack) callBack(true);
    return true;
}

void SdkADManager::Register() { AdapterADZarnet::Instance().Register(); }
void SdkADManager::UnRegister() { AdapterADZarnet::Instance().UnRegister(); }

HD_SINGLETON_INSTANTIATE(SdkADManager);
