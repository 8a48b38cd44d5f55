/*
 * Reduces ten store messages to four adapter methods. `ReceiveMessage` finds the member by name;
 * each member gives `Hand` its name, the untouched text, an adapter method and a flag, and `Hand`
 * logs before it calls. Success and failure of one operation share the same adapter method and
 * differ in the flag, so the adapter has to read the rest from the text. The receiver keeps no
 * state of its own.
 */
#include "platform/EngineBridgeIapZarnet.h"

#include "framework/Log.h"
#include "platform/AdapterIapZarnet.h"

namespace {

// A store's reply may carry purchase tokens: only its size goes to the log; the adapter
// logs what the reply means.
void Received(const char* method, const std::string& text) {
    Log::Info(std::string("[EngineBridgeIapZarnet] ") + method + ", " + std::to_string(text.size()) + " bytes",
              LogColor::green);
}

using Result = void (AdapterIapZarnet::*)(bool, const std::string&);

// Every receiver method logs its name, then hands the text on.
void Hand(const char* method, const std::string& text, Result result, bool ok) {
    // Logging first leaves a trace of the message even if the adapter call below goes wrong.
    Received(method, text);
    (AdapterIapZarnet::Instance().*result)(ok, text);
}

using A = AdapterIapZarnet;

}  // namespace

const EngineBridgeIapZarnet::MethodTable& EngineBridgeIapZarnet::Methods() {
    using R = EngineBridgeIapZarnet;
    // Names are plain strings the compiler cannot check against the members: a misspelt one would
    // still build, but its message would find no handler.
    static const MethodTable table = {
        {"OnGetProductListSuccess", &R::OnGetProductListSuccess},
        {"OnGetProductListFail", &R::OnGetProductListFail},
        {"OnPaySuccess", &R::OnPaySuccess},
        {"OnPayFailed", &R::OnPayFailed},
        {"OnPayCancel", &R::OnPayCancel},
        {"OnPayQueryOrder", &R::OnPayQueryOrder},
        {"OnGetUnCompleteOrdersSuccess", &R::OnGetUnCompleteOrdersSuccess},
        {"OnGetUnCompleteOrdersFail", &R::OnGetUnCompleteOrdersFail},
        {"OnCompleteOrderSuccess", &R::OnCompleteOrderSuccess},
        {"OnCompleteOrderFail", &R::OnCompleteOrderFail},
    };
    return table;
}

void EngineBridgeIapZarnet::OnGetProductListSuccess(const std::string& s) {
    Hand("OnGetProductListSuccess", s, &A::OnGetProductListResult, true);
}
void EngineBridgeIapZarnet::OnGetProductListFail(const std::string& s) {
    Hand("OnGetProductListFail", s, &A::OnGetProductListResult, false);
}
void EngineBridgeIapZarnet::OnPaySuccess(const std::string& s) {
    Hand("OnPaySuccess", s, &A::OnPayResult, true);
}
void EngineBridgeIapZarnet::OnPayFailed(const std::string& s) {
    Hand("OnPayFailed", s, &A::OnPayResult, false);
}
void EngineBridgeIapZarnet::OnPayCancel(const std::string& s) {
    // A cancel arrives at the adapter with the same false flag as a failed payment; only the text
    // can tell the two apart.
    Hand("OnPayCancel", s, &A::OnPayResult, false);
}
void EngineBridgeIapZarnet::OnPayQueryOrder(const std::string& s) {
    // A query message also carries false, so the flag does not present it as a successful payment.
    Hand("OnPayQueryOrder", s, &A::OnPayResult, false);
}
void EngineBridgeIapZarnet::OnGetUnCompleteOrdersSuccess(const std::string& s) {
    Hand("OnGetUnCompleteOrdersSuccess", s, &A::OnGetUncompleteOrderResult, true);
}
void EngineBridgeIapZarnet::OnGetUnCompleteOrdersFail(const std::string& s) {
    Hand("OnGetUnCompleteOrdersFail", s, &A::OnGetUncompleteOrderResult, false);
}
void EngineBridgeIapZarnet::OnCompleteOrderSuccess(const std::string& s) {
    Hand("OnCompleteOrderSuccess", s, &A::OnCompleteOrderResult, true);
}
void EngineBridgeIapZarnet::OnCompleteOrderFail(const std::string& s) {
    Hand("OnCompleteOrderFail", s, &A::OnCompleteOrderResult, false);
}
