#pragma once
#include <string>

#include "platform/EngineBridgeReceiver.h"

/// Receives the activity and redemption results of the maker's SDK. The texts are
/// outside input: only their kind and length are logged.
class EngineBridgeOtherZarnet : public EngineBridgeReceiver<EngineBridgeOtherZarnet> {
public:
    static constexpr const char* ClassName = "EngineBridgeOtherZarnet";
    static const MethodTable& Methods();

    void OnGetActivitySuccess(const std::string& dataJson);
    void OnGetActivityFail(const std::string& dataJson);
    void OnDoRedemptionCodeSuccess(const std::string& msg);
    void OnDoRedemptionCodeFail(const std::string& text);
};
