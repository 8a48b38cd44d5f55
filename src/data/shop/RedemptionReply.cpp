/*
 * Reads a gift code reply into item and product counts, all or nothing: Parse fills a local reply
 * pair by pair and drops it whole at the first pair that breaks a rule.
 */
#include "data/shop/RedemptionReply.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace NuvoFramework::Persistent {

namespace {

std::optional<int> Int32(const nlohmann::json& value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned values are tested apart because is_number_integer accepts them too:
    // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass the range
    // test.
    if (value.is_number_unsigned()) {
        const std::uint64_t v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(hi) ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const std::int64_t v = value.get<std::int64_t>();
    return v >= lo && v <= hi ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
}

bool AddUp(RedemptionReply::Dic& dic, int id, int count) {
    int* held = dic.TryGet(id);
    if (!held) return dic.Add(id, count);
    // Compares before adding, since signed overflow is undefined. It relies on a count of at least
    // 1, which Parse has checked: held 2147483640 plus 10 is refused.
    if (*held > std::numeric_limits<int>::max() - count) return false;
    *held += count;
    return true;
}

}  // namespace

std::optional<RedemptionReply> RedemptionReply::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which the array test below
    // rejects.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) return std::nullopt;
    RedemptionReply reply;
    for (const nlohmann::json& pair : doc) {
        if (!pair.is_array() || pair.size() < 2) return std::nullopt;
        const std::optional<int> id = Int32(pair[0]);
        const std::optional<int> count = Int32(pair[1]);
        // A count below 1 would take items away or grant a product no times.
        if (!id || !count || *count < 1) return std::nullopt;
        if (!AddUp(*id >= 1 ? reply.items : reply.products, *id, *count)) return std::nullopt;
    }
    return reply;
}

}  // namespace NuvoFramework::Persistent
