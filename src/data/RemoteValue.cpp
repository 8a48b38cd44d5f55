/*
 * Turns values of the remote document into bools and ints. Bool and Int fetch the value by key and
 * pass it to BoolOf and IntOf, which choose by JSON kind. IntOf returns nothing for what it cannot
 * read, and Int then puts in the local value.
 */
#include "data/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "framework/Log.h"
#include "platform/ZarnetConfig.h"

namespace {

constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

void ReportOutOfRange(const std::string& key, const std::string& value) {
    static std::mutex lock;
    static std::set<std::string> reported;
    static const bool hooked = (engine::AddResetHook([] { reported.clear(); }), true);
    (void)hooked;
    std::lock_guard guard(lock);
    // Insert fails for a key already reported, which keeps a value polled often from filling the
    // log.
    if (!reported.insert(key).second) return;
    Log::Warning("RemoteValue: " + key + " = " + value + " is out of range; the local value is used", LogColor::yellow);
}

std::optional<int> Checked(const std::string& key, std::int64_t n, const std::string& shown) {
    if (n >= IntMin && n <= IntMax) return static_cast<int>(n);
    ReportOutOfRange(key, shown);
    return std::nullopt;
}

}  // namespace

bool RemoteValue::BoolOf(const nlohmann::json& v, bool fallback) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s == "true" || s == "1";
    }
    // Only null takes the fallback; an array or object reads as false even when the fallback is
    // true.
    return v.is_null() ? fallback : false;
}

std::optional<int> RemoteValue::IntOf(const std::string& key, const nlohmann::json& v) {
    // Unsigned comes first because is_number_integer is true for it too, and 18446744073709551615
    // read as a signed 64-bit number would become -1.
    if (v.is_number_unsigned()) {
        const std::uint64_t n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(IntMax)) return static_cast<int>(n);
        ReportOutOfRange(key, v.dump());
        return std::nullopt;
    }
    if (v.is_number_integer()) return Checked(key, v.get<std::int64_t>(), v.dump());
    if (v.is_number()) {
        // Cut toward zero, as the cast does, but only where the result is an int.
        const double d = v.get<double>();
        // Open bounds one beyond the range let 2147483647.9 be cut to 2147483647 but refuse
        // 2147483648.0. NaN fails both comparisons and is reported.
        if (d > static_cast<double>(IntMin) - 1 && d < static_cast<double>(IntMax) + 1) return static_cast<int>(d);
        ReportOutOfRange(key, v.dump());
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        const char* begin = s.c_str();
        char* end = nullptr;
        // Cleared because strtoll leaves errno alone on success, and an old ERANGE would reject a
        // good number.
        errno = 0;
        const long long n = std::strtoll(begin, &end, 10);
        // No digits were read. Text after the digits is ignored, so "42abc" gives 42.
        if (end == begin) return std::nullopt;
        if (errno == ERANGE) {
            ReportOutOfRange(key, s);
            return std::nullopt;
        }
        return Checked(key, n, s);
    }
    return std::nullopt;
}

bool RemoteValue::Bool(const std::string& key, bool fallback) {
    return BoolOf(ZarnetConfig::Instance().GetConfig(key), fallback);
}

int RemoteValue::Int(const std::string& key, int fallback) {
    return IntOf(key, ZarnetConfig::Instance().GetConfig(key)).value_or(fallback);
}
