/*
 * Joins the product rows of the config with the store's own details, keeps the orders the store
 * still holds open, completes them and records purchases. Install builds the product tables; the
 * store's answers come in through the handlers, which update the state first, then broadcast, then
 * call back. A callback kept in a member blocks a second request of its kind until the answer
 * takes it out. GetUncompleteOrders has to fill the order list before CompleteOrder can choose
 * from it. CreatePurchaseRecord is a step of its own that completing an order does not call
 * directly.
 */
#include "data/purchases/IapManager.h"

#include <algorithm>

#include "config/IapConfig.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

// The value is taken by copy, so later changes to the order list do not show in what listeners
// received. The arguments themselves live only as long as the broadcast.
template <class T>
void Raise(int msg, T value) {
    MsgArgs args(MsgArgs::Array{std::move(value)});
    MsgManager::Instance().Broadcast(msg, &args);
}

// Empties the member before the callback runs, so the callback may start the next request of the
// same kind without being refused as busy.
template <class CallBack>
CallBack Take(CallBack& field) {
    return std::exchange(field, nullptr);
}

// "order id|store id|channel id", as the store echoes a completed order.
std::vector<std::string> SplitBars(const std::string& text) {
    // Starting with one empty part keeps empty ids in place: a||c gives three parts, and an empty
    // text gives one.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '|')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

IapLocalData& IapManager::Data() {
    if (!_localData) _localData = std::make_shared<IapLocalData>();
    return *_localData;
}

// platformDetails is left alone, so a later Install can attach the known details without asking
// the store again.
void IapManager::ClearProducts() {
    _productsDic.clear();
    _productsList.clear();
    _ordersList.clear();
    _gemProductList.clear();
    _gemProductListBuilt = false;
    _logonPack = _adFree = nullptr;
    _rewardsCache.clear();
}

void IapManager::Install() {
    Data();
    ClearProducts();
    std::vector<std::string> storeIds;
    for (const IapConfig* row : IapConfig::ConfigList()) {
        auto product = std::make_shared<IapProduct>(*row);
        _productsDic.Add(row->ID, product);
        // A row with count 0 stays out of the list, and so out of the gem, logon and ad-free
        // choices, but is still found by id, so an open order for it resolves to its product.
        if (row->PurchaseCount != 0) _productsList.push_back(product);
        if (!row->StoreProductID().empty()) storeIds.push_back(row->StoreProductID());
    }
    if (platformDetails.empty()) {
        GetProductsList(storeIds, nullptr);
        return;
    }
    AttachDetails(platformDetails);
    Raise(BattleMsg::IAPProductsReady, platformDetails);
}

void IapManager::Uninstall() {
    ClearProducts();
    m_getProductsCallBack = nullptr;
    m_payCallBack = nullptr;
    m_getUncompleteOrdersCallBack = nullptr;
    m_completeOrderCacllBack = nullptr;
    _payingProduct = nullptr;
    _runningFlow.reset();
}

const std::vector<IapManager::ProductPtr>& IapManager::GemProductsList() {
    // The flag, not the list's size, marks the result as built, so a table without gem products is
    // not searched again on every call.
    if (_gemProductListBuilt) return _gemProductList;
    _gemProductListBuilt = true;
    std::vector<std::pair<int, ProductPtr>> gems;
    for (const ProductPtr& product : _productsList) {
        if (!product->IsDiamond()) continue;
        const ItemCountDic reward = RewardsOf(*product);
        const int* diamonds = reward.TryGet(101);
        // The sort key is the amount of item 101 in the reward, 0 when it has none: 300, none, 60
        // become none, 60, 300. Equal amounts keep the table order.
        gems.emplace_back(diamonds ? *diamonds : 0, product);
    }
    std::stable_sort(gems.begin(), gems.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [diamonds, product] : gems) _gemProductList.push_back(std::move(product));
    return _gemProductList;
}

IapManager::ProductPtr IapManager::LogonPack() {
    if (_logonPack) return _logonPack;
    // The last matching product wins here, while AdFree takes the first. A miss is not cached, so
    // the next call searches again.
    auto last =
        std::find_if(_productsList.rbegin(), _productsList.rend(), [](const auto& p) { return p->IsLogonPack(); });
    if (last != _productsList.rend()) _logonPack = *last;
    return _logonPack;
}

IapManager::ProductPtr IapManager::AdFree() {
    if (_adFree) return _adFree;
    auto first = std::find_if(_productsList.begin(), _productsList.end(), [](const auto& p) { return p->IsAdFree(); });
    if (first != _productsList.end()) _adFree = *first;
    return _adFree;
}

IapConfig* IapManager::GetIapConfigByPlatformId(const std::string& platformId) {
    // Rows without a store id for this platform are sold nowhere: no text names them.
    return platformId.empty() ? nullptr : IapConfig::FindByStoreProductID(platformId);
}

IapManager::ProductPtr IapManager::ProductOf(const IapConfig* row) const {
    const ProductPtr* product = row ? _productsDic.TryGet(row->ID) : nullptr;
    return product ? *product : nullptr;
}

IapManager::ProductPtr IapManager::GetProductByPlatformId(const std::string& platformId) const {
    return ProductOf(GetIapConfigByPlatformId(platformId));
}

IapManager::OrderPtr IapManager::GetOrderByProduct(const std::string& orderId, const std::string& productId,
                                                   const std::string& channelId) const {
    auto it = std::find_if(_ordersList.begin(), _ordersList.end(), [&](const OrderPtr& order) {
        const OrderPlatformDetail& d = order->orderDetail;
        return d.orderId == orderId && d.productId == productId && d.channelId == channelId;
    });
    return it == _ordersList.end() ? nullptr : *it;
}

void IapManager::AttachDetails(const std::vector<ProductPlatformDetail>& details) {
    for (const ProductPlatformDetail& detail : details)
        if (ProductPtr product = GetProductByPlatformId(detail.productId)) product->platformDetail = detail;
}

void IapManager::GetProductsList(const std::vector<std::string>& productIds, std::function<void(bool)> callBack) {
    if (m_getProductsCallBack || productIds.empty()) {
        if (callBack) callBack(false);
        return;
    }
    m_getProductsCallBack = std::move(callBack);
    SDKHelper::Instance().GetProductsList(productIds,
                                          [this](bool success, const std::vector<ProductPlatformDetail>& details) {
                                              OnGetProductsList(success, details);
                                          });
}

void IapManager::OnGetProductsList(bool success, const std::vector<ProductPlatformDetail>& details) {
    if (success) {
        AttachDetails(details);
        platformDetails = details;
        Raise(BattleMsg::IAPProductsReady, platformDetails);
    }
    if (auto callBack = Take(m_getProductsCallBack)) callBack(success);
}

void IapManager::GetUncompleteOrders(std::function<void(bool)> callBack) {
    if (m_getUncompleteOrdersCallBack) {
        if (callBack) callBack(false);
        return;
    }
    m_getUncompleteOrdersCallBack = std::move(callBack);
    SDKHelper::Instance().GetUncompleteOrders([this](bool success, const std::vector<OrderPlatformDetail>& orders) {
        OnGetUncompleteOrders(success, orders);
    });
}

void IapManager::OnGetUncompleteOrders(bool success, const std::vector<OrderPlatformDetail>& orders) {
    if (success) {
        // Each good answer replaces the whole list with new order objects, even for orders already
        // known; orders whose store id matches no product are left out. After a failure the old
        // list stays.
        _ordersList.clear();
        for (const OrderPlatformDetail& detail : orders)
            if (ProductPtr product = GetProductByPlatformId(detail.productId))
                _ordersList.push_back(std::make_shared<IapOrder>(IapOrder{detail, std::move(product)}));
        Raise(BattleMsg::IAPUncompleteOrderReady, _ordersList);
    }
    if (auto callBack = Take(m_getUncompleteOrdersCallBack)) callBack(success);
}

void IapManager::CompleteOrder(CompleteCallBack callBack) {
    // Takes the first order whose product can be delivered now. When orders wait but none can be
    // delivered, the answer is NO_PENDING_ORDER too.
    auto first = std::find_if(_ordersList.begin(), _ordersList.end(),
                              [this](const OrderPtr& order) { return CanDeliver(*order->product); });
    if (first == _ordersList.end()) {
        if (callBack) callBack(IAP_Error_Code::NO_PENDING_ORDER, nullptr);
        return;
    }
    CompleteOrder(*first, std::move(callBack));
}

void IapManager::CompleteOrder(OrderPtr order, CompleteCallBack callBack) {
    // An empty callback is replaced because the stored one doubles as the busy mark, and
    // OnCompleteOrder drops an answer that finds none.
    if (!callBack) callBack = [](IAP_Error_Code, ProductPtr) {};
    if (m_completeOrderCacllBack) {
        callBack(IAP_Error_Code::BUSY, nullptr);
        return;
    }
    if (!order) {
        callBack(IAP_Error_Code::NO_PENDING_ORDER, nullptr);
        return;
    }
    m_completeOrderCacllBack = std::move(callBack);
    const OrderPlatformDetail& d = order->orderDetail;
    // The lambda holds the order, so it outlives a refresh of the list during the request.
    SDKHelper::Instance().CompleteOrder(
        d.orderId, d.productId, d.channelId,
        [this, order](bool success, const std::string& text) { OnCompleteOrder(order, success, text); });
}

void IapManager::OnCompleteOrder(const OrderPtr& sent, bool success, const std::string& text) {
    CompleteCallBack callBack = Take(m_completeOrderCacllBack);
    // Happens when Uninstall has cleared the callback or the store answers twice; the order list
    // stays unchanged.
    if (!callBack) return;
    OrderPtr order;
    if (success) {
        const OrderPlatformDetail& d = sent->orderDetail;
        const std::vector<std::string> parts = SplitBars(text);
        if (parts.size() == 3) order = GetOrderByProduct(parts[0], parts[1], parts[2]);
        // A re-query may have replaced the list meanwhile: the echo of the order sent
        // still names an order the store has just consumed.
        if (!order && text == d.orderId + "|" + d.productId + "|" + d.channelId) order = sent;
        if (!order)
            Log::Warning("[IapManager] CompleteOrder: the store confirmed an order that is not listed: " + text,
                         LogColor::yellow);
    }
    // Nothing is removed on failure, so an order still listed can be tried again.
    if (!order) {
        callBack(IAP_Error_Code::FAILED, nullptr);
        return;
    }
    // Removed before listeners and callback run, so a CompleteOrder from there cannot choose it
    // again. The match is by pointer: an order kept from a replaced list removes nothing.
    std::erase(_ordersList, order);
    Raise(BattleMsg::IAPCompleteOrder, order);
    callBack(IAP_Error_Code::SUCCESS, order->product);
}

void IapManager::CreatePurchaseRecord(const ProductPtr& product) {
    if (!product) return;
    const IapConfig& row = *product->config;
    IapLocalData& data = Data();
    IapPurchaseRecord* record = data.records.TryGet(row.ID);
    if (!record) {
        data.records.Add(row.ID, IapPurchaseRecord{});
        record = data.records.TryGet(row.ID);
    }
    record->id = row.ID;
    ++record->purchasedCount;
    // PurchaseTimer counts minutes: 30 ends the cool-down 1800 seconds from now. Widening to 64
    // bits comes before the multiplication, so a large timer does not overflow an int. A timer of
    // 0 takes the time from NextDay0 instead.
    record->cdEndTimeStamp = row.PurchaseTimer != 0 ? TimeTools::GetTimeStamp() + std::int64_t{row.PurchaseTimer} * 60
                                                    : TimeTools::NextDay0();
    data.SaveFlag();
    data.SaveImmit();
    Raise(BattleMsg::IAPPurchased, product);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::IapManager);
