#pragma once
#include <string>

#include "platform/EngineBridgeReceiver.h"

/// Receives the account and cloud-save results of the maker's SDK. The texts are outside
/// input that may carry the account id and the whole cloud save: they are parsed with
/// care and only their kind and length are logged.
class EngineBridgeACZarnet : public EngineBridgeReceiver<EngineBridgeACZarnet> {
public:
    static constexpr const char* ClassName = "EngineBridgeACZarnet";
    static const MethodTable& Methods();

    void OnLoginSuccess(const std::string& serverInfo);
    void OnLoginFail(const std::string& code);
    void OnBindAccountSuccess(const std::string& result);
    void OnBindAccountFail(const std::string& code);
    void OnGetCloudSaveSuccess(const std::string& info);
    void OnGetCloudSaveFail(const std::string& info);
    void OnSetCloudSaveResult(const std::string& result);
    void OnDeleteCloudSaveResult(const std::string& result);
};
