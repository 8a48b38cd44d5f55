#pragma once
#include <string>

#include "platform/EngineBridgeReceiver.h"

/// Receives the purchase results of the maker's SDK: product details, payments, pending
/// orders and order completions, each handed to `AdapterIapZarnet`.
class EngineBridgeIapZarnet : public EngineBridgeReceiver<EngineBridgeIapZarnet> {
public:
    static constexpr const char* ClassName = "EngineBridgeIapZarnet";
    static const MethodTable& Methods();

    void OnGetProductListSuccess(const std::string& s);
    void OnGetProductListFail(const std::string& s);
    void OnPaySuccess(const std::string& s);
    void OnPayFailed(const std::string& s);
    void OnPayCancel(const std::string& s);
    void OnPayQueryOrder(const std::string& s);
    void OnGetUnCompleteOrdersSuccess(const std::string& s);
    void OnGetUnCompleteOrdersFail(const std::string& s);
    void OnCompleteOrderSuccess(const std::string& s);
    void OnCompleteOrderFail(const std::string& s);
};
