#pragma once
#include <map>
#include <string>

#include "framework/Singleton.h"
#include "platform/SDKOtherBase.h"
#include "platform/SdkPendingCallBack.h"

/// The other-services adapter of the maker's SDK: activities, redemption codes, rating,
/// the test crash and the country code go to Java through `AndroidBridgeOtherZarnet`,
/// results come back through `EngineBridgeOtherZarnet`; the web pages open in the
/// browser. One fetch per activity type and one code check may be in flight; pending
/// state survives an uninstall. Redemption codes never reach the log.
class AdapterOtherZarnet : public SDKOtherBase, public ScriptBaseModel::Singleton::Singleton<AdapterOtherZarnet> {
public:
    /// How long an activity fetch or a code check may stay unanswered before it fails.
    static inline double requestTimeoutSeconds = 20;

    static constexpr const char* privacyPolicyPath = "/zarnetHomePage/privacyPolicy.html";
    static constexpr const char* termsOfServicePath = "/zarnetHomePage/termsOFservice.html";

    void Install(SdkBoolCallBack callBack) override;
    void UnInstall() override;
    void Rate() override;
    void OpenPrivateWindow() override;
    void OpenUserProtocolWindow() override;
    void OpenFollowUsWindow() override;
    void GetActivity(std::string type, std::string uId, SdkBoolTextCallBack callBack) override;
    void CrashTest() override;
    void DoRedemptionCode(std::string code, SdkBoolTextCallBack callBack) override;
    /// Asked of the SDK at every call; nothing keeps it.
    std::string GetCountryCode();

    /// `dataJson`: {"sendType": type, "data": text}; anything else is dropped.
    void OnGetActivityResult(bool b, const std::string& dataJson);
    void OnDoRedemptionCodeResult(bool b, const std::string& text);

private:
    using Pending = SdkPendingCallBack<bool, std::string>;
    std::map<std::string, Pending> m_getActivityCallBack;
    Pending m_doRedemptionCodeCallBack{"[AdapterOtherZarnet] DoRedemptionCode", false, "timeout"};
};
