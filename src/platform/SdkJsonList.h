#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/Log.h"

namespace sdkjson {

/// The member `key` of an object when it is a text.
inline const std::string* Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

/// Reads an SDK reply that is a JSON array, one entry per element through `read`;
/// elements `read` refuses are skipped with one warning naming `what`.
template <class T, class Read>
std::optional<std::vector<T>> ReadList(const std::string& text, const char* what, Read&& read) {
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<T> out;
    int skipped = 0;
    for (const nlohmann::json& element : list) {
        std::optional<T> entry = element.is_object() ? read(element) : std::nullopt;
        if (entry)
            out.push_back(std::move(*entry));
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Warning(std::string("SDK reply: ") + std::to_string(skipped) + " unreadable " + what + " skipped",
                     LogColor::yellow);
    return out;
}

}  // namespace sdkjson
