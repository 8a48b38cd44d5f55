#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "platform/BaseAdAdapter.h"

/// The rewarded-advert adapter of the maker's SDK: `showAd` goes to Java, the outcome
/// comes back through `EngineBridgeAdZarnet`. One advert per placement may be showing.
/// An outcome that never arrives fails the advert after a time-out, and a Java error
/// fails it at once, so no caller waits forever.
class AdapterADZarnet : public BaseAdAdapter, public ScriptBaseModel::Singleton::Singleton<AdapterADZarnet> {
public:
    enum class ShowResult { NOT_DISPLAY = 0, HIDDEN_REWARD = 1, HIDDEN_NO_REWARD = 2 };

    struct CallBackInfo {
        SdkBoolCallBack callBack;
        std::string extraInfo;
        std::uint64_t ticket = 0;
    };

    /// How long (real seconds) an advert may run without an outcome before it fails.
    static inline double rewardedTimeoutSeconds = 180;

    /// Null outside an install.
    std::unique_ptr<std::map<std::string, CallBackInfo>> m_callBackDic;

    void Install(SdkBoolCallBack callBack) override;
    void Uninstall() override;
    void PreLoad() override {}
    void ShowBanner(SdkBoolCallBack) override {}
    void HideBanner(bool) override {}
    void ShowInterstitial(SdkBoolCallBack) override {}
    void HideInterstitial() override {}
    void HideRewarded() override {}
    void ShowRewarded(SdkBoolCallBack callBack, std::string aAdPlacement_ID, std::string aExtra) override;
    void OnShowRewardedResult(const std::string& aAdPlacement_ID, ShowResult result);

    static const char* ResultName(ShowResult result);
    /// Fails the advert of `id` when it is still the one of `ticket`.
    void Expire(const std::string& id, std::uint64_t ticket);

private:
    std::uint64_t nextTicket_ = 0;
};
