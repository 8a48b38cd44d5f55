#include "data/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/ZarnetConfig.h"

bool RemoteValue::Bool(const std::string& key, bool fallback) {
    const nlohmann::json v = ZarnetConfig::Instance().GetConfig(key);
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s == "true" || s == "1";
    }
    return v.is_null() ? fallback : false;
}

int RemoteValue::Int(const std::string& key, int fallback) {
    const nlohmann::json v = ZarnetConfig::Instance().GetConfig(key);
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return static_cast<int>(v.get<double>());
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        try {
            return std::stoi(s);
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}
