/*
 * Passes activity and redemption-code results from the SDK to `AdapterOtherZarnet`. Messages come
 * in by name through the base's `ReceiveMessage`, and each handler logs the size, then calls the
 * one adapter method for its operation with true or false. The text is passed on unchanged in both
 * cases, so reading it is left to the adapter.
 */
#include "platform/EngineBridgeOtherZarnet.h"

#include "framework/Log.h"
#include "platform/AdapterOtherZarnet.h"

namespace {

void Received(const char* method, const std::string& text) {
    Log::Info(std::string("[EngineBridgeOtherZarnet] ") + method + ", " + std::to_string(text.size()) + " bytes",
              LogColor::green);
}

AdapterOtherZarnet& Adapter() { return AdapterOtherZarnet::Instance(); }

}  // namespace

const EngineBridgeOtherZarnet::MethodTable& EngineBridgeOtherZarnet::Methods() {
    using R = EngineBridgeOtherZarnet;
    // Built on the first call and reused, since `ReceiveMessage` asks for it with each message.
    static const MethodTable table = {
        {"OnGetActivitySuccess", &R::OnGetActivitySuccess},
        {"OnGetActivityFail", &R::OnGetActivityFail},
        {"OnDoRedemptionCodeSuccess", &R::OnDoRedemptionCodeSuccess},
        {"OnDoRedemptionCodeFail", &R::OnDoRedemptionCodeFail},
    };
    return table;
}

void EngineBridgeOtherZarnet::OnGetActivitySuccess(const std::string& dataJson) {
    Received("OnGetActivitySuccess", dataJson);
    Adapter().OnGetActivityResult(true, dataJson);
}

void EngineBridgeOtherZarnet::OnGetActivityFail(const std::string& dataJson) {
    Received("OnGetActivityFail", dataJson);
    Adapter().OnGetActivityResult(false, dataJson);
}

void EngineBridgeOtherZarnet::OnDoRedemptionCodeSuccess(const std::string& msg) {
    Received("OnDoRedemptionCodeSuccess", msg);
    Adapter().OnDoRedemptionCodeResult(true, msg);
}

void EngineBridgeOtherZarnet::OnDoRedemptionCodeFail(const std::string& text) {
    Received("OnDoRedemptionCodeFail", text);
    Adapter().OnDoRedemptionCodeResult(false, text);
}
