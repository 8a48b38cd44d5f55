#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"
#include "platform/iap/IapWireRecords.h"
#include "platform/iap/PurchaserStoreItem.h"

/// The older store module: the catalogue copied from `PurchaserConfig`, purchases through
/// the billing wrapper and the answers of the store plug-in.
class PurchaserDataModel : public NuvoFramework::Singleton::Singleton<PurchaserDataModel> {
public:
    using Item = Assets::Scripts::NuvoCore::Modules::SDK::IAP::PurchaserStoreItem;
    static constexpr const char* LOCAL_PRODUCT = "buy";

    std::map<std::string, std::shared_ptr<Item>> productsDict;
    engine::Delegate<void(Item&)> BuySuccessEvent;
    engine::Delegate<void(BuyFailReason)> BuyFailEvent;

    void Install();
    void Uninstall();
    /// Refused, with a log line, while no store public key is configured.
    void BuyProductID(const std::string& productID);
    void OnBuySuccesEvent(const std::string& productID);
    void OnBuyFailEvent(BuyFailReason reason);
    void AddShopItem(const std::string& productID, bool justInit);
    std::string GetShopPrice(const std::string& id) const;
    std::string GetShopName(const std::string& id) const;
    std::string GetShopDes(const std::string& id) const;
    void Dispose() {}

    /// The store products to ask for: each non-local `BuyID`, then the alternative ids of
    /// those items, each id once. `keepEmptyAlternatives` sends an empty alternative id too
    /// (the plug-in's own re-request does).
    std::vector<ProductItem> StoreProducts(bool keepEmptyAlternatives) const;
    /// The store's descriptions of its products.
    void ReceiveProductInfos(const Response_QueryProductInfoData& info);

private:
    Item* FindByAnyId(const std::string& id) const;
};

HD_SINGLETON_EXTERN(PurchaserDataModel);
