#pragma once
#include <cstdint>
#include <vector>

#include "data/activities/ZarnetActivity.h"

namespace NuvoFramework::Persistent {

/// Kind 1: while it runs, the first purchase of each diamond product pays `times` over.
class ZarnetIapDiamondsActivity : public ZarnetActivity {
public:
    using Self = ZarnetIapDiamondsActivity;
    ZarnetIapDiamondsActivity() = default;
    explicit ZarnetIapDiamondsActivity(const ZarnetActivity& other) { Copy(other); }

    std::int32_t times = 2;
    /// Config ids of the diamond products already bought with the bonus.
    std::vector<std::int32_t> claimed;

    bool CanParticipateActivity(int productId) const override;
    void SetParticipateActivity(int productId) override;
    void ResetProfile() override { claimed.clear(); }
    std::string ToJson() const override;

    HD_JSON_FIELDS(HD_ZARNET_ACTIVITY_FIELDS, HD_JSON_FIELD(times), HD_JSON_FIELD(claimed))
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetIapDiamondsActivity;
