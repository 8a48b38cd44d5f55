#pragma once
#include <optional>
#include <vector>

#include "config/IapConfig.h"
#include "data/purchases/IapLocalData.h"
#include "data/items/ItemConfigData.h"
#include "framework/OrderedMap.h"
#include "platform/ProductPlatformDetail.h"

namespace NuvoFramework::Persistent {

/// One product of the product table as the purchase manager offers it: its row, the
/// store's detail once the store has answered, and what its purchase record says.
/// Screens share the manager's objects; they live until the manager's next install.
class IapProduct {
public:
    /// The product kinds of the table's `ProductType`.
    enum Kind {
        Diamond = 1,
        LogonPack = 2,
        GrowPack = 3,
        AdFree = 4,
        MonthlyCard = 5,
        ResNotEnough = 6,
        ChooseAbleFrag = 7,
        Pass = 8,
        PiggyBank = 9,
        ActivityGiftPack = 10,
        SupremeMonthlyCard = 11,
        LifeTimeCard = 12,
        ActivityPass = 13,
    };

    /// `row` must outlive the product (the table's rows do).
    explicit IapProduct(const IapConfig& row) : config(&row) {}

    std::optional<ProductPlatformDetail> platformDetail;
    const IapConfig* config;

    bool IsPriceReady() const { return platformDetail.has_value(); }
    /// This product's record in the manager's save record, or null.
    const IapPurchaseRecord* Record() const;
    bool IsLimitedProduct() const { return config->PurchaseCount > 0; }
    bool IsReachLimit() const;
    /// Limited, bought, and the game clock is before the record's cool-down end.
    bool IsInCD() const;

    bool Is(Kind kind) const { return config->ProductType == kind; }
    bool IsDiamond() const { return Is(Diamond); }
    bool IsLogonPack() const { return Is(LogonPack); }
    bool IsGrowPack() const { return Is(GrowPack); }
    bool IsAdFree() const { return Is(AdFree); }
    bool IsMonthlyCard() const { return Is(MonthlyCard); }
    bool IsResNotEnough() const { return Is(ResNotEnough); }
    bool IsChooseAbleFrag() const { return Is(ChooseAbleFrag); }
    bool IsPass() const { return Is(Pass); }
    bool IsPiggyBank() const { return Is(PiggyBank); }
    bool IsActivityGiftPack() const { return Is(ActivityGiftPack); }
    bool IsSupremeMonthlyCard() const { return Is(SupremeMonthlyCard); }
    bool IsLifeTimeCard() const { return Is(LifeTimeCard); }
    bool IsActivityPass() const { return Is(ActivityPass); }

    /// The reward as it is delivered now: split once and scaled by the current main
    /// stage, kept by the manager until the stage changes. The row stays untouched.
    NuvoFramework::OrderedMap<int, int> RewardsDic() const;
    /// `RewardsDic` as a list, in its order.
    std::vector<ItemIDNum> RewardsList() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IapProduct;
