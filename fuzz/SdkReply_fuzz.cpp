// A reply of the maker's SDK, read by each reply parser and sent to every receiver method
// as the SDK sends it (with no request waiting for it); then as the activity list of each
// kind, answering the activity manager's requests, and as one of its saved activities.
#include <functional>

#include <nlohmann/json.hpp>

#include "data/activities/ZarnetActivityManager.h"
#include "data/shop/RedemptionReply.h"
#include "engine/platform/ReceiverMessages.h"
#include "fuzz/FuzzGame.h"
#include "platform/EngineBridgeACZarnet.h"
#include "platform/EngineBridgeAdZarnet.h"
#include "platform/EngineBridgeIapZarnet.h"
#include "platform/EngineBridgeOtherZarnet.h"
#include "platform/EngineBridgeStatZarnet.h"
#include "platform/OrderPlatformDetail.h"
#include "platform/ProductPlatformDetail.h"
#include "platform/SdkOtherManager.h"
#include "platform/iap/IapWireRecords.h"

namespace {

using Send = std::function<void(const std::string&)>;

template <class R>
void AddMethods(std::vector<Send>& sends) {
    for (const auto& entry : R::Methods())
        sends.push_back([method = entry.first](const std::string& text) {
            R::CreateListener();
            R::s_obj->template GetComponent<R>()->ReceiveMessage(method, &text);
        });
}

const std::vector<Send>& Sends() {
    static const std::vector<Send> sends = [] {
        std::vector<Send> all;
        AddMethods<EngineBridgeACZarnet>(all);
        AddMethods<EngineBridgeAdZarnet>(all);
        AddMethods<EngineBridgeIapZarnet>(all);
        AddMethods<EngineBridgeOtherZarnet>(all);
        AddMethods<EngineBridgeStatZarnet>(all);
        return all;
    }();
    return sends;
}

void AsActivities(const std::string& text) {
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    activities.SwitchToCloudData();
    activities.LocalData()->activityRecordList = {text};
    activities.Install();
    SdkOtherManager::Instance().Register();
    SdkOtherManager::Instance().Install(nullptr);
    activities.GetActivity();
    for (const char* kind : {"1", "3", "4"})
        // The harness's own reply takes any bytes: a byte that is no UTF-8 becomes U+FFFD.
        engine::ReceiverMessages::Deliver("EngineBridgeOtherZarnet", "OnGetActivitySuccess",
                                          nlohmann::json{{"sendType", kind}, {"data", text}}.dump(
                                              -1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!activities.IsGetActivityAllEnd()) fuzz::Fail("an activity reply was not counted");
    (void)activities.CombinationActivityList();
    (void)activities.GetDiscountActivity(0);
    (void)activities.GetActivityTags();
    activities.Uninstall();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    const std::string text = fuzz::Text(data, size);
    (void)ProductPlatformDetail::ListFromJson(text);
    (void)OrderPlatformDetail::ListFromJson(text);
    (void)Response_QueryProductInfoData::FromJson(text);
    (void)Assets::Scripts::NuvoCore::Modules::SDK::IAP::BuyFailData::FromJson(text);
    if (const auto reply = RedemptionReply::Parse(text)) {
        for (const auto& [id, count] : reply->items)
            if (id < 1 || count < 1) fuzz::Fail("a gift-code reply granted an item it may not");
        for (const auto& [id, count] : reply->products)
            if (id >= 1 || count < 1) fuzz::Fail("a gift-code reply granted a product it may not");
    }
    for (const Send& send : Sends()) send(text);
    fuzz::ResetGame();
    AsActivities(text);
    fuzz::ResetGame();
    return 0;
}
