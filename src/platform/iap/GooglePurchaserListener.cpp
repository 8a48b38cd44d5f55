/*
 * Routes messages, each a method name with an optional text, to the member of that name. The
 * members log and, where the game must act, pass the content on to `PurchaserDataModel` or answer
 * through `IAPBridgeWrapper`.
 */
#include "platform/iap/GooglePurchaserListener.h"

#include <utility>
#include <vector>

#include "framework/Log.h"
#include "platform/iap/IAPBridgeWrapper.h"
#include "platform/iap/PurchaserDataModel.h"

using namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP;

// Returns true when the name is in the table, even if the member then refuses the content, and
// false for an unknown name. A null `arg` reaches the member as empty text.
bool GooglePurchaserListener::ReceiveMessage(const std::string& method, const std::string* arg) {
    using Member = void (GooglePurchaserListener::*)(const std::string&);
    // Built once, on the first message. Names are compared exactly, so their odd spellings are
    // part of the contract with the sender.
    static const std::vector<std::pair<std::string, Member>> table{
        {"J2U_RequstProducts", &GooglePurchaserListener::J2U_RequstProducts},
        {"J2U_RecieveProductInfos", &GooglePurchaserListener::J2U_RecieveProductInfos},
        {"J2U_ProductRequestFail", &GooglePurchaserListener::J2U_ProductRequestFail},
        {"J2U_ProductBuyComplete", &GooglePurchaserListener::J2U_ProductBuyComplete},
        {"J2U_ProductBuyFailed", &GooglePurchaserListener::J2U_ProductBuyFailed},
        {"J2U_ProvideContent", &GooglePurchaserListener::J2U_ProvideContent},
        {"J2U_ProductBuyCancled", &GooglePurchaserListener::J2U_ProductBuyCancled},
        {"Call_RestoreComplete", &GooglePurchaserListener::Call_RestoreComplete},
    };
    static const std::string none;
    for (const auto& [name, member] : table)
        if (name == method) {
            (this->*member)(arg ? *arg : none);
            return true;
        }
    return false;
}

void GooglePurchaserListener::J2U_RequstProducts(const std::string&) {
    Log::Info("J2U_RequstProducts", LogColor::green);
    // Answers the request with the model's product list, sent back through the bridge.
    IAPBridgeWrapper::RequstProducts(PurchaserDataModel::Instance().StoreProducts(true));
}

void GooglePurchaserListener::J2U_RecieveProductInfos(const std::string& jsonData) {
    // An empty answer is dropped silently, while text that cannot be read is logged; the model
    // hears of neither.
    if (jsonData.empty()) return;
    auto info = Response_QueryProductInfoData::FromJson(jsonData);
    if (!info) {
        Log::Error("RecieveProductInfos: unreadable answer " + jsonData, LogColor::red);
        return;
    }
    PurchaserDataModel::Instance().ReceiveProductInfos(*info);
}

void GooglePurchaserListener::J2U_ProductRequestFail(const std::string& message) {
    Log::Error("ProductRequestFail " + message, LogColor::red);
}

void GooglePurchaserListener::J2U_ProductBuyComplete(const std::string& productId) {
    PurchaserDataModel::Instance().OnBuySuccesEvent(productId);
}

void GooglePurchaserListener::J2U_ProductBuyFailed(const std::string& jsonData) {
    // Unreadable text falls back to default data, so the failure event below is raised in that
    // case too.
    const BuyFailData data = BuyFailData::FromJson(jsonData).value_or(BuyFailData{});
    Log::Error("J2U_ProductBuyFailed id - " + data.productId + " - " + data.error, LogColor::red);
    // The reason is the same for every failure; the plug-in's own error text goes only to the log.
    PurchaserDataModel::Instance().OnBuyFailEvent(BuyFailReason::ProductError);
}

// Only logged: unlike a failure, a cancelled purchase raises no event in the model here.
void GooglePurchaserListener::J2U_ProductBuyCancled(const std::string& productId) {
    Log::Info("ProductBuyCancled " + productId, LogColor::green);
}

void GooglePurchaserListener::Call_RestoreComplete(const std::string&) {
    Log::Info("RestoreComplete Google 不需要Restore", LogColor::green);
}
