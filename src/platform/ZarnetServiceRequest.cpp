/*
 * Performs one GET and unwraps its reply. `Fetch` builds the address with `Url`, waits for the
 * transfer and passes the text to `ReadEnvelope`, whose result goes to the caller through the
 * shared `out`. Failures are logged and leave `out` empty, so the caller tests `out` once the
 * routine has ended.
 */
#include "platform/ZarnetServiceRequest.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Uri.h"
#include "engine/platform/WebRequest.h"
#include "framework/Log.h"
#include "platform/ZarnetServiceSettings.h"

// Drops trailing slashes of the base, so `path` should bring its own leading one. Keys are added
// as they stand; only values are escaped, so "app 7&x" becomes "app%207%26x".
std::string ZarnetServiceRequest::Url(const std::string& baseUrl, const std::string& path, const Query& query) {
    std::string url = baseUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += path;
    char sep = '?';
    for (const auto& [key, value] : query) {
        url += sep + key + "=" + engine::Uri::EscapeDataString(value);
        sep = '&';
    }
    return url;
}

std::optional<nlohmann::json> ZarnetServiceRequest::ReadEnvelope(const std::string& text, std::string* why) {
    // With exceptions turned off, bad text gives a discarded value, which is no object and so
    // fails the check below.
    nlohmann::json envelope = nlohmann::json::parse(text, nullptr, false);
    auto code = envelope.is_object() ? envelope.find("code") : envelope.end();
    // The order matters: `code` is read only once it is known to point at a member.
    if (!envelope.is_object() || code == envelope.end() || !code->is_number_integer()) {
        *why = "the reply is no envelope";
        return std::nullopt;
    }
    if (code->get<std::int64_t>() != 200) {
        *why = "code " + code->dump();
        return std::nullopt;
    }
    auto data = envelope.find("data");
    if (data == envelope.end() || !data->is_string()) {
        *why = "the reply has no data text";
        return std::nullopt;
    }
    // `data` is JSON inside a JSON string, hence the second parse. The text "null" is valid and
    // gives a filled result holding null.
    nlohmann::json parsed = nlohmann::json::parse(data->get<std::string>(), nullptr, false);
    if (parsed.is_discarded()) {
        *why = "the data is no JSON";
        return std::nullopt;
    }
    return parsed;
}

engine::Routine ZarnetServiceRequest::Fetch(std::string baseUrl, std::string path, Query query, std::string what,
                                           std::shared_ptr<std::optional<nlohmann::json>> out) {
    // Cleared first, so that an early return cannot leave an older result behind.
    out->reset();
    if (baseUrl.empty()) {
        // A build without the service's address, as by default; the start has said so once.
        Log::Debug(what + " skipped: no service address set", LogColor::green);
        co_return;
    }
    auto request = engine::WebRequest::Get(Url(baseUrl, path, query));
    // Loading waits for this request: it must end even when the service never answers.
    request->timeout = ZarnetServiceSettings::Instance().requestTimeoutSeconds;
    auto op = request->SendWebRequest();
    engine::WaitUntil done{[op] { return op->isDone(); }};
    co_await done;
    if (request->result() != engine::WebRequestResult::Success) {
        Log::Warning(what + " Fail: " + request->error(), LogColor::yellow);
        co_return;
    }
    std::string text = request->text();
    // Reports the transfer only; a reply with a bad envelope logs this line and then a "Fail" line
    // too.
    Log::Info(what + " Success " + text, LogColor::green);
    std::string why;
    *out = ReadEnvelope(text, &why);
    if (!*out) Log::Warning(what + " Fail: " + why, LogColor::yellow);
}
