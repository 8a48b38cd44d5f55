/*
 * Turns named text messages from the SDK into calls on `AdapterACZarnet`. `ReceiveMessage` in the
 * base looks the name up in `Methods()` and runs the member found there, which logs the text's
 * size before it calls the adapter. Cloud-save results get extra treatment: an empty or failed
 * load becomes `{}`, and a save result is split into a number and a flag. No state is kept between
 * messages.
 */
#include "platform/EngineBridgeACZarnet.h"

#include <charconv>

#include "framework/Log.h"
#include "platform/AdapterACZarnet.h"

namespace {

void Received(const char* method, const std::string& text) {
    Log::Info(std::string("[EngineBridgeACZarnet] ") + method + ", " + std::to_string(text.size()) + " bytes",
              LogColor::green);
}

AdapterACZarnet& Adapter() { return AdapterACZarnet::Instance(); }

}  // namespace

const EngineBridgeACZarnet::MethodTable& EngineBridgeACZarnet::Methods() {
    using R = EngineBridgeACZarnet;
    // The strings must match the names the SDK sends; an unlisted name makes `ReceiveMessage`
    // return false.
    static const MethodTable table = {
        {"OnLoginSuccess", &R::OnLoginSuccess},
        {"OnLoginFail", &R::OnLoginFail},
        {"OnBindAccountSuccess", &R::OnBindAccountSuccess},
        {"OnBindAccountFail", &R::OnBindAccountFail},
        {"OnGetCloudSaveSuccess", &R::OnGetCloudSaveSuccess},
        {"OnGetCloudSaveFail", &R::OnGetCloudSaveFail},
        {"OnSetCloudSaveResult", &R::OnSetCloudSaveResult},
        {"OnDeleteCloudSaveResult", &R::OnDeleteCloudSaveResult},
    };
    return table;
}

void EngineBridgeACZarnet::OnLoginSuccess(const std::string& serverInfo) {
    Received("OnLoginSuccess", serverInfo);
    Adapter().OnLoginResult(true, serverInfo);
}

void EngineBridgeACZarnet::OnLoginFail(const std::string& code) {
    Received("OnLoginFail", code);
    Adapter().OnLoginResult(false, code);
}

void EngineBridgeACZarnet::OnBindAccountSuccess(const std::string& result) {
    Received("OnBindAccountSuccess", result);
    Adapter().OnBindAccountResult(true, result);
}

void EngineBridgeACZarnet::OnBindAccountFail(const std::string& code) {
    Received("OnBindAccountFail", code);
    Adapter().OnBindAccountResult(false, code);
}

void EngineBridgeACZarnet::OnGetCloudSaveSuccess(const std::string& info) {
    Received("OnGetCloudSaveSuccess", info);
    Adapter().OnGetCloudSaveResult(true, info.empty() ? "{}" : info);
}

void EngineBridgeACZarnet::OnGetCloudSaveFail(const std::string& info) {
    Received("OnGetCloudSaveFail", info);
    // The failure text goes no further than its size in the log.
    Adapter().OnGetCloudSaveResult(false, "{}");
}

void EngineBridgeACZarnet::OnSetCloudSaveResult(const std::string& result) {
    Received("OnSetCloudSaveResult", result);
    std::size_t bar = result.find('|');
    int number = 0;
    const char* first = result.data();
    const char* last = first + (bar == std::string::npos ? result.size() : bar);
    auto [end, ec] = std::from_chars(first, last, number);
    // Accepts only a whole `int` before the first bar: `12|true` passes, while `12`, `|true`,
    // `12x|true` and a number too big for `int` are dropped without calling the adapter.
    if (bar == std::string::npos || ec != std::errc() || end != last || first == last) {
        Log::Warning("[EngineBridgeACZarnet] OnSetCloudSaveResult: unreadable result dropped", LogColor::yellow);
        return;
    }
    // Just the exact text `true` counts as true, so `12|True` gives 12 and false.
    Adapter().OnSetCloudSaveResult(number, result.substr(bar + 1) == "true");
}

void EngineBridgeACZarnet::OnDeleteCloudSaveResult(const std::string& result) {
    Received("OnDeleteCloudSaveResult", result);
    Adapter().OnDeleteCloudSaveResult(result == "true");
}
