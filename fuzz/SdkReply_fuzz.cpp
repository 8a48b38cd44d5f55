// A reply of the maker's SDK, read by each reply parser and sent to every receiver method
// as the SDK sends it (with no request waiting for it).
#include <functional>

#include "fuzz/FuzzGame.h"
#include "platform/EngineBridgeACZarnet.h"
#include "platform/EngineBridgeAdZarnet.h"
#include "platform/EngineBridgeIapZarnet.h"
#include "platform/EngineBridgeOtherZarnet.h"
#include "platform/EngineBridgeStatZarnet.h"
#include "platform/OrderPlatformDetail.h"
#include "platform/ProductPlatformDetail.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    const std::string text = fuzz::Text(data, size);
    (void)ProductPlatformDetail::ListFromJson(text);
    (void)OrderPlatformDetail::ListFromJson(text);
    (void)Response_QueryProductInfoData::FromJson(text);
    (void)Assets::Scripts::NuvoCore::Modules::SDK::IAP::BuyFailData::FromJson(text);
    for (const Send& send : Sends()) send(text);
    fuzz::ResetGame();
    return 0;
}
