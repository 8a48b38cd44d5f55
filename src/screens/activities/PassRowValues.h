#pragma once
#include <string>
#include <vector>

#include "config/FieldValue.h"

/// How the pass rows read their config cells: the first free item, and a paid tier's
/// entry as one whole number or as items joined by "|".
namespace PassRowValues {

/// The number a text starts with; 0 when it starts with none.
inline int Whole(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}
/// The tier's entry, or an empty text outside the list.
inline std::string Entry(const config::StringList& entries, int tier) {
    return tier >= 0 && tier < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(tier)]
                                                                : std::string();
}
inline int First(const config::IntList& values) {
    return values.empty() ? 0 : values.front();
}
inline std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        out.push_back(text.substr(start, bar - start));
    out.push_back(text.substr(start));
    return out;
}

}  // namespace PassRowValues
