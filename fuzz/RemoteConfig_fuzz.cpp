// The remote configuration service's reply: the envelope, the document it carries read
// by key as the game reads switches and numbers, and its server rows laid over the
// local tables and dropped again.
#include <nlohmann/json.hpp>

#include "data/RemoteValue.h"
#include "fuzz/FuzzGame.h"
#include "platform/ZarnetConfig.h"
#include "platform/ZarnetServiceRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    std::string why;
    std::optional<nlohmann::json> doc = ZarnetServiceRequest::ReadEnvelope(fuzz::Text(data, size), &why);
    if (!doc) {
        if (why.empty()) fuzz::Fail("a refused reply without a reason");
        return 0;
    }
    ZarnetConfig& config = ZarnetConfig::Instance();
    std::vector<std::string> keys = {"IsHideAdFreeFunc", "IsHideNewMonthlyCardFunc"};
    if (const auto global = doc->find("GlobalConfig"); global != doc->end() && global->is_object())
        for (const auto& item : global->items()) keys.push_back(item.key());
    const std::string rows = doc->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    config.TakeConfigDocument(std::move(*doc));
    for (const std::string& key : keys) {
        (void)config.GetConfig(key);
        (void)RemoteValue::Bool(key, false);
        (void)RemoteValue::Int(key, 0);
    }
    config.AddServerXLSXConfig(rows);
    config.RemoveServerXLSXConfig(rows);
    fuzz::ResetGame();
    return 0;
}
