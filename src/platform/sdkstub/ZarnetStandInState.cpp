#include "platform/sdkstub/ZarnetStandInState.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/File.h"
#include "framework/Log.h"

namespace sdkstub {

namespace {

using nlohmann::json;

// An absent key leaves the default in place, so a file without "countryCode" still gives "US". A
// value of the wrong type throws, which `Load` treats as an unreadable file.
template <class T>
void Read(const json& doc, const char* key, T& out) {
    if (auto it = doc.find(key); it != doc.end()) out = it->get<T>();
}

// A sample file of the packaged data, or nothing when it is missing or unreadable (logged).
std::optional<json> Sample(const char* file, const char* what) {
    const std::string path = engine::Application::streamingAssetsPath() + "/" + file;
    std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text) return std::nullopt;
    try {
        return engine::ParseJson<json>(*text);
    } catch (const json::exception& e) {
        Log::Warning("SDK stand-in: unreadable sample " + std::string(what) + ", none served: " + e.what(),
                     LogColor::yellow);
        return std::nullopt;
    }
}

// What a new server would offer: the sample activities by type, each a list of activities,
// and the sample gift codes with their replies.
ZarnetStandInState Fresh() {
    ZarnetStandInState s;
    const std::optional<json> byType = Sample(ZarnetStandInState::ActivitiesFile, "activities");
    // Iterating an array would yield its indices "0", "1" as types, so only an object is taken.
    // Each list is kept as compact text: {"3": [1, 2]} becomes "[1,2]" under "3".
    if (byType && byType->is_object())
        for (const auto& [type, list] : byType->items()) s.activities[type] = list.dump();
    const std::optional<json> codes = Sample(ZarnetStandInState::RedemptionCodesFile, "gift codes");
    if (codes && codes->is_object())
        for (const auto& [code, reply] : codes->items()) s.redemptionCodes[code] = reply.dump();
    return s;
}

}  // namespace

ZarnetStandInState ZarnetStandInState::Load(const std::string& path) {
    // What an earlier stand-in of this run handed over is read back whole.
    engine::FinishFileWrites();
    // Starts from the plain defaults rather than from `Fresh()`, as samples merged in here would
    // bring used gift codes back.
    ZarnetStandInState s;
    std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text) return Fresh();
    try {
        json doc = engine::ParseJson<json>(*text);
        Read(doc, "nextUserId", s.nextUserId);
        Read(doc, "nextOrderId", s.nextOrderId);
        Read(doc, "userServerId", s.userServerId);
        Read(doc, "boundAccounts", s.boundAccounts);
        Read(doc, "cloudSaves", s.cloudSaves);
        Read(doc, "advertsWatched", s.advertsWatched);
        Read(doc, "activities", s.activities);
        Read(doc, "redemptionCodes", s.redemptionCodes);
        Read(doc, "countryCode", s.countryCode);
        // `at` throws when an order lacks one of its fields, so a single incomplete order rejects
        // the whole file.
        if (auto it = doc.find("pendingOrders"); it != doc.end())
            for (const json& o : *it)
                s.pendingOrders.push_back(
                    {o.at("orderId").get<std::string>(), o.at("productId").get<std::string>(),
                     o.at("channelId").get<std::string>()});
    } catch (const json::exception& e) {
        Log::Warning("SDK stand-in: unreadable state file, starting afresh: " + std::string(e.what()),
                     LogColor::yellow);
        // Fields already read into `s` are dropped, so the result is never a mix of half a file
        // and the samples.
        return Fresh();
    }
    return s;
}

bool ZarnetStandInState::Save(const std::string& path) const {
    // Made an array explicitly, so that a state without orders is written as [] and not as null.
    json orders = json::array();
    for (const OrderPlatformDetail& o : pendingOrders)
        orders.push_back({{"orderId", o.orderId}, {"productId", o.productId}, {"channelId", o.channelId}});
    // The document is built and turned into text within this call, so changes made to the state
    // afterwards don't reach a write still waiting.
    json doc = {{"nextUserId", nextUserId},           {"nextOrderId", nextOrderId},
                {"userServerId", userServerId},       {"boundAccounts", boundAccounts},
                {"cloudSaves", cloudSaves},           {"pendingOrders", orders},
                {"advertsWatched", advertsWatched},   {"activities", activities},
                {"redemptionCodes", redemptionCodes}, {"countryCode", countryCode}};
    // The servers' state changes in play: the disk's sync is waited for on the pool.
    engine::WriteFileAtomicallyLater(path, doc.dump(1), [](const std::string& error) {
        Log::Warning("SDK stand-in: state not written: " + error, LogColor::yellow);
    });
    return true;
}

}  // namespace sdkstub
