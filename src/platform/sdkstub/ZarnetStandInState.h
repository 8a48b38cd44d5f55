#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/OrderPlatformDetail.h"

namespace sdkstub {

/// What the stand-in of the maker's SDK remembers between runs, as the maker's servers
/// would: the visitor account of this device, store accounts bound to users, one cloud
/// save per user, pending orders, adverts watched per placement, the activities served
/// by type and the redemption codes still valid. Kept as JSON in a file of its own,
/// replaced atomically on the thread pool at every change.
struct ZarnetStandInState {
    std::int64_t nextUserId = 100001;
    std::int64_t nextOrderId = 1;
    std::string userServerId;  // the logged-in visitor; empty before the first login
    std::map<std::string, std::string> boundAccounts;  // store account id -> user id
    std::map<std::string, std::string> cloudSaves;     // user id -> cloud text
    std::vector<OrderPlatformDetail> pendingOrders;
    std::map<std::string, int> advertsWatched;        // placement -> count
    std::map<std::string, std::string> activities;    // activity type -> data text
    std::map<std::string, std::string> redemptionCodes;  // code -> reward text
    std::string countryCode = "US";

    /// Under the packaged data: the activities a fresh state serves.
    static constexpr const char* ActivitiesFile = "SdkStandIn/ZarnetActivities.json";
    /// Under the packaged data: the gift codes a fresh state accepts, each once, code ->
    /// the service's reply.
    static constexpr const char* RedemptionCodesFile = "SdkStandIn/ZarnetRedemptionCodes.json";

    /// The file's state; a missing or unreadable file gives a fresh state (logged), which
    /// serves the sample activities and gift codes.
    static ZarnetStandInState Load(const std::string& path);
    /// Hands the state to the file's writer and returns (true); a failure is logged there.
    bool Save(const std::string& path) const;
};

}  // namespace sdkstub
