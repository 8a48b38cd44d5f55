/*
 * Keeps the purchasable catalogue and turns store traffic into game events. `Install` copies the
 * configured items into a map keyed by `BuyID` and starts the billing bridge, which later asks for
 * the ids from `StoreProducts`. The store's descriptions then fill in names, prices and kinds, and
 * purchase results leave through the success and failure events. Answers may carry an item's
 * alternative id, so result handling searches both ids, while buying and the text getters accept
 * the `BuyID` only.
 */
#include "platform/iap/PurchaserDataModel.h"

#include <algorithm>

#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "platform/iap/GooglePurchaserListener.h"
#include "platform/iap/IAPBridgeWrapper.h"
#include "platform/iap/PurchaserConfig.h"
#include "platform/iap/StorePublicKey.h"

using namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP;

void PurchaserDataModel::Install() {
    for (const auto& configured : PurchaserConfig::Instance()->products) {
        // Empty slots in the configured list are tolerated.
        if (!configured) continue;
        // The model works on copies, so prices and names written later by the store do not alter
        // the configured items.
        auto item = configured->Copy();
        item->AddStoreItemEventHandler.Add([this](const std::string& id, bool justInit) { AddShopItem(id, justInit); });
        // `std::move` is only a cast here; the pointer is taken by the assignment, after the key
        // has been read. With a duplicate `BuyID` the later item replaces the earlier one.
        productsDict[item->BuyID] = std::move(item);
    }
    IAPBridgeWrapper::InitIAP(GooglePurchaserListener::Instance()->gameObject()->name(), StorePublicKey::Get());
}

// Only the bridge is torn down; the catalogue and the event subscribers stay.
void PurchaserDataModel::Uninstall() { IAPBridgeWrapper::Dispose(); }

// Main ids go in first and alternatives second, each group in key order. A catalogue of buy_local,
// gem_1 (alternative gem_1_alt) and sub_1 gives gem_1, sub_1, gem_1_alt.
std::vector<ProductItem> PurchaserDataModel::StoreProducts(bool keepEmptyAlternatives) const {
    std::vector<ProductItem> list;
    auto add = [&](const std::string& id, ProductType type) {
        // The first entry for an id wins and keeps its type, so a main id takes precedence over an
        // equal alternative.
        if (std::none_of(list.begin(), list.end(), [&](const ProductItem& p) { return p.productId == id; }))
            list.push_back({id, static_cast<int>(type)});
    };
    std::vector<const Item*> store;
    for (const auto& [id, item] : productsDict)
        if (!id.starts_with(LOCAL_PRODUCT)) store.push_back(item.get());
    for (const Item* item : store) add(item->BuyID, item->productType);
    for (const Item* item : store)
        if (keepEmptyAlternatives || !item->AlternativeBuyID.empty()) add(item->AlternativeBuyID, item->productType);
    return list;
}

void PurchaserDataModel::BuyProductID(const std::string& productID) {
    auto it = productsDict.find(productID);
    // An unregistered id is only logged; no failure event is raised for it.
    if (it == productsDict.end()) {
        Log::Error("productID " + productID + " 并未登记!", LogColor::red);
        return;
    }
    if (StorePublicKey::Get().empty()) {
        Log::Error("[IAPBridge] no store public key configured: purchase of " + productID + " refused", LogColor::red);
        // Unlike an unknown id, a missing key is reported to subscribers, so a waiting screen can
        // react.
        OnBuyFailEvent(BuyFailReason::NotInit);
        return;
    }
    IAPBridgeWrapper::BuyProduct(productID, it->second->productType != ProductType::INAPPNonCons);
}

// A `BuyID` match wins over an alternative; among alternatives the first in key order is taken.
// The returned pointer is owned by `productsDict`, so it must not outlive the entry.
PurchaserDataModel::Item* PurchaserDataModel::FindByAnyId(const std::string& id) const {
    if (auto it = productsDict.find(id); it != productsDict.end()) return it->second.get();
    for (const auto& [key, item] : productsDict)
        if (item->AlternativeBuyID == id) return item.get();
    return nullptr;
}

void PurchaserDataModel::OnBuySuccesEvent(const std::string& productID) {
    // The bought flag is stored before the event goes out, so subscribers already see `IsBought`
    // as true.
    if (Item* item = FindByAnyId(productID)) item->SetIsBought(true);
    AddShopItem(productID, false);
    // Input is enabled again even when the id matches no item.
    InputControlManager::Instance()->SetIsEnable(true);
}

// The second argument is ignored. An id that belongs to no item is logged but raises no event.
void PurchaserDataModel::AddShopItem(const std::string& productID, bool) {
    Log::Info("========>成功购买了商品 " + productID, LogColor::green);
    if (Item* item = FindByAnyId(productID)) BuySuccessEvent.Invoke(*item);
}

void PurchaserDataModel::OnBuyFailEvent(BuyFailReason reason) {
    switch (reason) {
        case BuyFailReason::Other: Log::Error("Purchase Fail->Other", LogColor::red); break;
        case BuyFailReason::ProductError:
            Log::Error("Purchase Fail->Not purchasing product, not found or not available", LogColor::red);
            break;
        case BuyFailReason::NotInit: Log::Error("Purchase Fail->Purchase not initialized", LogColor::red); break;
    }
    BuyFailEvent.Invoke(reason);
}

void PurchaserDataModel::ReceiveProductInfos(const Response_QueryProductInfoData& info) {
    std::string ids;
    for (const auto& sku : info.skuItems) ids += " " + sku.productId;
    // Ids the store rejected are listed in the log and have no other effect.
    for (const auto& id : info.invalidIdsList) ids += " " + id;
    Log::Info("RecieveProductInfos.infoData.skuItems" + ids, LogColor::green);
    for (const auto& sku : info.skuItems) {
        if (auto it = productsDict.find(sku.productId); it != productsDict.end()) {
            Item& item = *it->second;
            item.Description = sku.desc;
            // Takes the display text with its currency sign, not the bare `price` field.
            item.Price = sku.formatPrice;
            item.Name = sku.title;
            // The comparison is exact: any other text, including a missing kind, counts as a
            // subscription.
            item.productType = sku.skuType == "inapp" ? ProductType::INAPP : ProductType::SUBS;
            continue;
        }
        // Reached only when the id is no `BuyID`. An alternative product contributes its price
        // alone and leaves the item's name, description and kind untouched.
        for (const auto& [key, item] : productsDict)
            if (item->AlternativeBuyID == sku.productId) {
                item->AlternativePrice = sku.formatPrice;
                break;
            }
    }
}

namespace {
// Shared lookup of the getters below: an unknown id gives an empty string, so callers need no
// check before showing the text.
template <class F>
std::string FieldOf(const std::map<std::string, std::shared_ptr<PurchaserDataModel::Item>>& d, const std::string& id, F f) {
    auto it = d.find(id);
    return it == d.end() ? std::string() : f(*it->second);
}
}  // namespace

std::string PurchaserDataModel::GetShopPrice(const std::string& id) const {
    return FieldOf(productsDict, id, [](const Item& i) { return i.Price; });
}
std::string PurchaserDataModel::GetShopName(const std::string& id) const {
    return FieldOf(productsDict, id, [](const Item& i) { return i.Name; });
}
std::string PurchaserDataModel::GetShopDes(const std::string& id) const {
    return FieldOf(productsDict, id, [](const Item& i) { return i.Description; });
}

HD_SINGLETON_INSTANTIATE(PurchaserDataModel);
