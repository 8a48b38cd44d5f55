/*
 * Maps three advert messages to `ShowResult` values and passes each with its placement text to
 * `AdapterADZarnet`. All three go through `Deliver`, so logging and delivery stay the same for
 * each outcome.
 */
#include "platform/EngineBridgeAdZarnet.h"

#include "framework/Log.h"
#include "platform/AdapterADZarnet.h"

namespace {

using Result = AdapterADZarnet::ShowResult;

void Deliver(const char* method, const std::string& adPos, Result result) {
    // The text itself is logged here, not just its length as in the account and purchase
    // receivers.
    Log::Info(std::string("[EngineBridgeAdZarnet] ") + method + ": " + adPos, LogColor::green);
    AdapterADZarnet::Instance().OnShowRewardedResult(adPos, result);
}

}  // namespace

const EngineBridgeAdZarnet::MethodTable& EngineBridgeAdZarnet::Methods() {
    using R = EngineBridgeAdZarnet;
    static const MethodTable table = {
        {"OnAdHiddenSuccess", &R::OnAdHiddenSuccess},
        {"OnAdHiddenFail", &R::OnAdHiddenFail},
        {"OnAdDisplayFail", &R::OnAdDisplayFail},
    };
    return table;
}

void EngineBridgeAdZarnet::OnAdHiddenSuccess(const std::string& adPos) {
    Deliver("OnAdHiddenSuccess", adPos, Result::HIDDEN_REWARD);
}

void EngineBridgeAdZarnet::OnAdHiddenFail(const std::string& adPos) {
    Deliver("OnAdHiddenFail", adPos, Result::HIDDEN_NO_REWARD);
}

void EngineBridgeAdZarnet::OnAdDisplayFail(const std::string& adPos) {
    Deliver("OnAdDisplayFail", adPos, Result::NOT_DISPLAY);
}
