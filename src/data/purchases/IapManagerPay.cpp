#include "data/account/FuncGuideServices.h"
#include "data/purchases/IapManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/ResPath.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr const char* QueryOrderPrefix = "QueryOrder";
constexpr float PendingFlowDelay = 0.1f;
}  // namespace

void IapManager::Pay(ProductPtr product, PayCallBack callBack) {
    if (m_payCallBack || !product || !product->IsPriceReady()) {
        if (callBack) callBack(false, nullptr);
        return;
    }
    // Kept even when empty, so that the payment counts as running until it ends.
    if (!callBack) callBack = [](bool, ProductPtr) {};
    m_payCallBack = std::move(callBack);
    _payingProduct = product;
    if (HasDeliverableOrder()) {
        CompleteOrder(PayTrigger());
        return;
    }
    FuncGuideServices::Show(ResPath::UI::UICLICKMASK);
    GetUncompleteOrders([this, product](bool success) {
        if (success && HasDeliverableOrder()) {
            FuncGuideServices::Close(ResPath::UI::UICLICKMASK);
            TimeTools::DelayPlayFunction(
                PendingFlowDelay, [this] { CompleteOrder(PayTrigger()); }, true);
            return;
        }
        SDKHelper::Instance().Pay(product->platformDetail->productId,
                                  [this](bool paid, const std::string& text) { OnPayResult(paid, text); });
    });
}

void IapManager::OnPayResult(bool success, const std::string& text) {
    FuncGuideServices::Close(ResPath::UI::UICLICKMASK);
    if (text.starts_with(QueryOrderPrefix)) {
        CompleteOrder(PayTrigger());
        return;
    }
    ProductPtr product;
    if (success) {
        product = GetProductByPlatformId(text);
        // The store answers the one payment in flight: an echo that names no product
        // still paid for the product asked.
        if (!product) {
            Log::Warning("[IapManager] Pay: the store's answer names no product: " + text, LogColor::yellow);
            product = _payingProduct;
        }
        RecordPayment(product);
    }
    FinishPay(success, success ? product : nullptr);
}

void IapManager::RecordPayment(const ProductPtr& product) {
    if (!product) return;
    if (Data().records.empty()) SdkStatisticManager::Instance().Attribution(FirstPurchaseTokenIOS, FirstPurchaseToken);
    CreatePurchaseRecord(product);
}

void IapManager::FinishPay(bool success, ProductPtr product) {
    _payingProduct = nullptr;
    if (auto callBack = std::exchange(m_payCallBack, nullptr)) callBack(success, std::move(product));
    LocalAndCloudMgr::Instance().SetCloudSave();
}

IapManager::TriggerCallBack IapManager::PayTrigger() {
    return [this](ProductPtr delivered) { FinishPay(false, std::move(delivered)); };
}

// A gift code pays nothing at the store: it is counted as a purchase, but a payment
// that may be in flight keeps its mask and its own answer.
void IapManager::ProcessRedemptionCodeForIap(const std::string& productId) {
    ProductPtr product = GetProductByPlatformId(productId);
    if (!product) {
        Log::Warning("[IapManager] ProcessRedemptionCodeForIap: no product " + productId, LogColor::yellow);
        return;
    }
    RecordPayment(product);
    LocalAndCloudMgr::Instance().SetCloudSave();
}

}  // namespace NuvoFramework::Persistent
