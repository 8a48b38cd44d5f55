/*
 * Lets each product id take part once: the check refuses an id already in `claimed`, and taking
 * part lists it there, then saves and notifies.
 */
#include "data/activities/ZarnetIapDiamondsActivity.h"

#include <algorithm>

#include "data/json/JsonMapper.h"

namespace NuvoFramework::Persistent {

bool ZarnetIapDiamondsActivity::CanParticipateActivity(int productId) const {
    return ZarnetActivity::CanParticipateActivity(productId) &&
           std::find(claimed.begin(), claimed.end(), productId) == claimed.end();
}

void ZarnetIapDiamondsActivity::SetParticipateActivity(int productId) {
    // A repeated call adds no second entry but still saves and notifies.
    if (std::find(claimed.begin(), claimed.end(), productId) == claimed.end()) claimed.push_back(productId);
    Save();
    Notify();
}

std::string ZarnetIapDiamondsActivity::ToJson() const { return ::data::JsonMapper::ToJson(*this); }

}  // namespace NuvoFramework::Persistent
