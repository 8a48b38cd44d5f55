/*
 * Describes the product table's cells and maps between rows and store product ids. The lookup by
 * store id goes through the same platform choice as the accessor, so both agree on which id column
 * counts.
 */
#include "config/IapConfig.h"

#include "engine/platform/Application.h"

const config::Fields<IapConfig::Self>& IapConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(ProductID),
                                             HD_FIELD(ProductID_COPUB),
                                             HD_FIELD(ProductID_IOS),
                                             HD_FIELD(ProductType),
                                             HD_FIELD(PurchaseCount),
                                             HD_FIELD(PurchaseTimer),
                                             HD_FIELD(Reward),
                                             HD_FIELD(ItemTypesWithStage),
                                             HD_FIELD(ItemNumTimesWithStage),
                                             HD_FIELD(ProductIcon),
                                             HD_FIELD(ProductName),
                                             HD_FIELD(Price),
                                             HD_FIELD(IsHot),
                                             HD_FIELD(IsPopular)};
    return fields;
}

// Returns a reference into the row, so it is valid only while the row lives and is unchanged.
const std::string& IapConfig::StoreProductID() const {
    return engine::Application::platform() == engine::Platform::IOS ? ProductID_IOS : ProductID;
}

IapConfig* IapConfig::FindByStoreProductID(std::string_view storeId) {
    // A linear scan that compares blank cells too: an empty `storeId` matches the first row whose
    // id for this platform is empty.
    for (IapConfig* row : ConfigList())
        if (row->StoreProductID() == storeId) return row;
    return nullptr;
}

template class ConfigRow<IapConfig>;
