#pragma once
#include <map>
#include <string>

#include "framework/Singleton.h"
#include "platform/SDKAccountBase.h"
#include "platform/SdkPendingCallBack.h"

/// The account adapter of the maker's SDK: requests go to Java through
/// `AndroidBridgeACZarnet`, results come back through `EngineBridgeACZarnet`. One login,
/// binding, cloud read and deletion may be in flight at a time; cloud writes are told
/// apart by their sequence number. Pending state survives an uninstall.
class AdapterACZarnet : public SDKAccountBase, public ScriptBaseModel::Singleton::Singleton<AdapterACZarnet> {
public:
    /// The sequence number of the next cloud write; grows for the whole process.
    static inline int sed = 0;
    /// How long a login, binding, cloud read or deletion may stay unanswered before it fails.
    static inline double requestTimeoutSeconds = 20;

    void Install(SdkBoolCallBack callBack) override;
    void UnInstall() override;
    void Login(LoginModel loginModel, SdkBoolTextCallBack callBack) override;
    using SDKAccountBase::Login;
    void BindAccount(std::string accountType, SdkBoolTextCallBack callBack) override;
    void GetCloudSave(SdkBoolTextCallBack callBack) override;
    void SetCloudSave(std::string cloudSave, SdkBoolCallBack callBack) override;
    void DeleteCloudSave(SdkBoolCallBack callBack) override;

    void OnLoginResult(bool b, const std::string& info);
    void OnBindAccountResult(bool b, const std::string& info);
    void OnGetCloudSaveResult(bool b, const std::string& info);
    void OnSetCloudSaveResult(int sed, bool b);
    void OnDeleteCloudSaveResult(bool b);

    std::size_t PendingCloudWrites() const { return m_setCloudSaveCallBack.size(); }

private:
    SdkPendingCallBack<bool, std::string> m_loginCallBack{"[AdapterACZarnet] Login", false, "timeout"};
    SdkPendingCallBack<bool, std::string> m_bindCallBack{"[AdapterACZarnet] BindAccount", false, "timeout"};
    SdkPendingCallBack<bool, std::string> m_getCloudSaveCallBack{"[AdapterACZarnet] GetCloudSave", false, "{}"};
    std::map<int, SdkBoolCallBack> m_setCloudSaveCallBack;
    SdkPendingCallBack<bool> m_deleteCloudSaveCallBack{"[AdapterACZarnet] DeleteCloudSave", false};
};
