#pragma once
#include <string>
#include <string_view>

#include "config/ConfigRow.h"

/// An in-app product; other tables name products by `ID`.
struct IapConfig : ConfigRow<IapConfig> {
    int ID = 0;
    std::string ProductID;
    std::string ProductID_COPUB;
    std::string ProductID_IOS;
    int ProductType = 0;
    int PurchaseCount = 0;
    int PurchaseTimer = 0;
    config::IntIntMap Reward;
    config::IntList ItemTypesWithStage;
    config::IntList ItemNumTimesWithStage;
    std::string ProductIcon;
    int ProductName = 0;
    double Price = 0;
    int IsHot = 0;
    int IsPopular = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The store's product id on the current platform: `ProductID_IOS` on iOS, `ProductID` elsewhere.
    const std::string& StoreProductID() const;
    /// The first product in list order whose store id on the current platform is `storeId`, or null.
    static IapConfig* FindByStoreProductID(std::string_view storeId);
};

extern template class ConfigRow<IapConfig>;
