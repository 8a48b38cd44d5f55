#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/purchases/IAP_Error_Code.h"
#include "data/purchases/IapLocalData.h"
#include "data/purchases/IapOrder.h"
#include "data/purchases/IapProduct.h"
#include "framework/OrderedMap.h"
#include "platform/OrderPlatformDetail.h"
#include "platform/ProductPlatformDetail.h"

struct IapConfig;

namespace NuvoFramework::Persistent {

/// The one owner of in-app purchases: the products of the product table with their
/// store details, the pay flow of the screens, the store's pending orders, which it
/// delivers and completes itself, and one saved record per product bought. It reaches
/// the store only through `SDKHelper`. Raises `IAPProductsReady`, `IAPUncompleteOrderReady`,
/// `IAPPurchased` and `IAPCompleteOrder` on the bus. Main thread only.
///
/// A pending order is completed at the store only when it can still be delivered, and a
/// completed order always leaves a purchase record: an order that cannot be delivered
/// stays with the store, to be refunded there, and blocks no payment.
class IapManager : public BaseFuncManager<IapManager, IapLocalData> {
public:
    using ProductPtr = std::shared_ptr<IapProduct>;
    using OrderPtr = std::shared_ptr<IapOrder>;
    using ItemCountDic = NuvoFramework::OrderedMap<int, int>;
    using PayCallBack = std::function<void(bool, ProductPtr)>;
    using CompleteCallBack = std::function<void(IAP_Error_Code, ProductPtr)>;
    using TriggerCallBack = std::function<void(ProductPtr)>;

    /// Builds the products; asks the store for details on the first install, and after
    /// a restart raises `IAPProductsReady` at once with the details kept.
    void Install() override;
    /// Drops products, orders, caches and running callbacks; the store details stay.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    const NuvoFramework::OrderedMap<int, ProductPtr>& ProductsDic() const { return _productsDic; }
    const std::vector<OrderPtr>& OrderList() const { return _ordersList; }
    bool IsOrderReady() const { return !_ordersList.empty(); }
    /// The listed diamond products by their diamond reward, smallest first; built once.
    const std::vector<ProductPtr>& GemProductsList();
    /// The last listed log-on pack, or null.
    ProductPtr LogonPack();
    /// The first listed ad-free card, or null.
    ProductPtr AdFree();

    /// Asks the store for the details of `productIds` (store ids); false at once while
    /// a request runs.
    void GetProductsList(const std::vector<std::string>& productIds, std::function<void(bool)> callBack);
    /// Asks the store for its pending orders; `callBack` may be empty.
    void GetUncompleteOrders(std::function<void(bool)> callBack);
    /// The pay flow of a screen. `callBack` gets (true, product) once the store took the
    /// money (the screen then grants the goods; `IAPPurchased` listeners grant unlocks),
    /// else (false, null), or (false, delivered product) when a pending order was
    /// delivered instead of buying.
    void Pay(ProductPtr product, PayCallBack callBack);
    /// The interactive pending-order flow with its boxes; `trigger` (may be empty) gets
    /// the delivered product or null, exactly once per run.
    void CompleteOrder(TriggerCallBack triggerCompleteOrderCallBack);
    /// Completes the first listed order that can be delivered; `NO_PENDING_ORDER` when none.
    void CompleteOrder(CompleteCallBack callBack);
    void CompleteOrder(OrderPtr order, CompleteCallBack callBack);
    /// A gift code's grant of a product (store id): recorded as a purchase.
    void ProcessRedemptionCodeForIap(const std::string& productId);

    /// The first row whose store id on this platform is `platformId`, or null.
    static IapConfig* GetIapConfigByPlatformId(const std::string& platformId);
    ProductPtr GetProductByPlatformId(const std::string& platformId) const;
    OrderPtr GetOrderByProduct(const std::string& orderId, const std::string& productId,
                               const std::string& channelId) const;
    /// Counts one purchase, starts its cool-down, writes the record at once and raises
    /// `IAPPurchased`.
    void CreatePurchaseRecord(const ProductPtr& product);

    /// Whether a completed order of this product can still be delivered now. Asks only.
    bool CanDeliver(const IapProduct& product) const;
    /// The extra a diamond product's purchase pays now: the IAP-diamonds activity's
    /// multiplier while the product may still join it, else `FirstDiamondPurchaseTimes`
    /// while it has never been bought, else none (times 1). Asks only.
    struct DiamondsBonus {
        int times = 1;
        bool activity = false;
        bool firstPurchase = false;
        bool HasBonus() const { return activity || firstPurchase; }
    };
    DiamondsBonus DiamondsBonusOf(const IapProduct& product) const;
    /// The diamonds a purchase under `bonus` pays: the reward's diamonds times the bonus,
    /// claiming the product in the activity when the bonus came from it. `bonus` is taken
    /// before the purchase is recorded, since the record ends the first-purchase bonus.
    ItemCountDic GrantDiamonds(const IapProduct& product, DiamondsBonus bonus);
    /// What a delivery of the product grants: for diamonds `GrantDiamonds` under the
    /// bonus of now; for the rest `RewardsDic`.
    ItemCountDic BuildGrant(const IapProduct& product);
    /// `IapProduct::RewardsDic`.
    ItemCountDic RewardsOf(const IapProduct& product);
    /// What a gift code's products grant, for (key, count) pairs whose key's absolute
    /// value is a table ID. A product is granted as `CanDeliver` allows it: its activity
    /// tier or pack marked bought, `count` purchases recorded, and its rewards (diamonds
    /// with the bonus of the first unit) added up. A key naming no product is skipped; a
    /// product that cannot be delivered is skipped and sets `owned`.
    struct RedemptionGrant {
        ItemCountDic rewards;
        bool owned = false;
    };
    RedemptionGrant RedeemProducts(const ItemCountDic& products);

    /// The attribution service's tokens of an account's first purchase; a build may set its own.
    static inline std::string FirstPurchaseToken = "zqa128";
    static inline std::string FirstPurchaseTokenIOS = "zqa127";

    /// The last store details received; kept across an uninstall.
    std::vector<ProductPlatformDetail> platformDetails;

private:
    IapLocalData& Data();
    /// Products, lists, orders and caches.
    void ClearProducts();
    ProductPtr ProductOf(const IapConfig* row) const;
    void AttachDetails(const std::vector<ProductPlatformDetail>& details);
    void OnGetProductsList(bool success, const std::vector<ProductPlatformDetail>& details);
    void OnGetUncompleteOrders(bool success, const std::vector<OrderPlatformDetail>& orders);
    void OnCompleteOrder(const OrderPtr& sent, bool success, const std::string& text);
    void OnPayResult(bool success, const std::string& text);
    void FinishPay(bool success, ProductPtr product);
    /// Counts a payment: the first of the account sends the attribution event.
    void RecordPayment(const ProductPtr& product);
    TriggerCallBack PayTrigger();
    bool HasDeliverableOrder() const;
    /// Marks the activity tier or pack that a delivered product was sold as bought.
    void ClaimDelivery(const IapProduct& product);
    ItemCountDic SplitRewards(const IapConfig& row, int stage);

    // The pending-order flow's steps; `run` carries its trigger.
    struct FlowRun;
    void CompleteConfirmAction(std::shared_ptr<FlowRun> run);
    void CompleteOrderAction(std::shared_ptr<FlowRun> run);
    void OnFlowOrderCompleted(std::shared_ptr<FlowRun> run, IAP_Error_Code code, ProductPtr product);
    void CompleteSuccessAction(std::shared_ptr<FlowRun> run, ProductPtr product);
    void FeedBackAction(std::shared_ptr<FlowRun> run);
    void NoPendingOrderAction(std::shared_ptr<FlowRun> run);
    /// Ends the run: its trigger gets `product`, once.
    void EndRun(const std::shared_ptr<FlowRun>& run, ProductPtr product);

    NuvoFramework::OrderedMap<int, ProductPtr> _productsDic;
    std::vector<ProductPtr> _productsList;
    std::vector<ProductPtr> _gemProductList;
    bool _gemProductListBuilt = false;
    ProductPtr _logonPack, _adFree;
    std::vector<OrderPtr> _ordersList;
    std::function<void(bool)> m_getProductsCallBack;
    PayCallBack m_payCallBack;
    std::function<void(bool)> m_getUncompleteOrdersCallBack;
    CompleteCallBack m_completeOrderCacllBack;
    /// The product a running payment was asked for.
    ProductPtr _payingProduct;
    /// The pending-order flow between its start and its trigger; it ends early when
    /// whatever waits on it (a box, the store, the award) lets it go.
    std::weak_ptr<FlowRun> _runningFlow;
    /// Split rewards by product id, for the main stage `_rewardsStage`.
    std::map<int, ItemCountDic> _rewardsCache;
    int _rewardsStage = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IapManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::IapManager);
