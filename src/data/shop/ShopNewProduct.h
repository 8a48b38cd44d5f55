#pragma once
#include <memory>
#include <string>

#include "data/shop/ShopNewRecords.h"

struct ShopNewConfig;

namespace NuvoFramework::Persistent {

/// One entry of a new-shop list: the slot's row and what it sells. Its purchase and draw
/// records are looked up by the slot's ID in the new shop's current record on every read,
/// so the two entries of a slot listed twice always share them and a replaced record
/// (cloud restore) is never read through a stale pointer. Prices and counts of other
/// than shard slots follow the shop's current progress row. Main thread only.
class ShopNewProduct {
public:
    explicit ShopNewProduct(const ShopNewConfig& row) : config(&row) {}

    const ShopNewConfig* config;
    /// The item sold; for a shard slot the drawn shard.
    int typeId = 0;
    /// The drawn count; shard slots only.
    int typeNum = 0;

    /// The stored purchase record of the slot; null when it was never bought.
    ShopPurchaseRecord* purchaseRecord() const;
    /// The stored draw record of the slot; null for other than shard slots until one is built.
    ShopRefreshRecord* refreshRecord() const;

    bool IsHeroSharp() const;
    int IndexInDropGroupConfig() const;
    int RewardCount() const;
    /// The full price, shown beside a lower one.
    int GemPricePre() const;
    /// The price paid.
    int GemPrice() const;
    std::string ProductName() const;
    bool IsReachLimit() const;
    bool IsInPurchaseCd() const;
    bool IsCanPurchaseRecommend() const;
};

using ShopNewProductPtr = std::shared_ptr<ShopNewProduct>;

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ShopNewProduct;
using NuvoFramework::Persistent::ShopNewProductPtr;
