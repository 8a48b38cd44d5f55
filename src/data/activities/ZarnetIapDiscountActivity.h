#pragma once
#include "data/activities/ZarnetActivity.h"

namespace NuvoFramework::Persistent {

/// Kind 3: a monthly card sold at a discount; its arguments name the card, the product
/// shown as the old price and the product sold.
class ZarnetIapDiscountActivity : public ZarnetActivity {
public:
    using Self = ZarnetIapDiscountActivity;
    ZarnetIapDiscountActivity() = default;
    explicit ZarnetIapDiscountActivity(const ZarnetActivity& other) { Copy(other); }

    /// Each -1 (logged) when its argument is not a number.
    int Id() const;
    int IapPackId() const;
    int DiscountPackId() const;
    std::string ToJson() const override;

    HD_JSON_FIELDS(HD_ZARNET_ACTIVITY_FIELDS)

private:
    int Argument(int index, const char* name) const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetIapDiscountActivity;
