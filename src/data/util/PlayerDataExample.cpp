/*
 * Converts the list of numbers to ";"-joined text and back. `SetItems` parses into a local vector
 * and appends only once every part is valid, so a bad part leaves the row unchanged.
 */
#include "data/util/PlayerDataExample.h"

#include <charconv>

#include "framework/Log.h"

std::string PlayerDataExample::Items() const {
    std::string text;
    if (!_Items) return text;
    for (std::size_t i = 0; i < _Items->size(); ++i) {
        if (i) text += ';';
        text += std::to_string((*_Items)[i]);
    }
    return text;
}

void PlayerDataExample::SetItems(const std::string& value) {
    if (value.empty()) return;
    std::vector<int> parsed;
    std::size_t start = 0;
    // The `<=` lets a trailing ";" count as an empty last part: for "1;" the second round has
    // `start` 2 and is rejected.
    while (start <= value.size()) {
        std::size_t end = value.find(';', start);
        if (end == std::string::npos) end = value.size();
        const char* first = value.data() + start;
        const char* last = value.data() + end;
        int n = 0;
        auto [ptr, ec] = std::from_chars(first, last, n);
        // `ptr != last` rejects a number with text after it, such as "3x", and `ec` also catches
        // values too large for an int.
        if (ec != std::errc() || ptr != last || first == last) {
            Log::Error("PlayerDataExample.Items: not an integer: " + std::string(first, last), LogColor::red);
            return;
        }
        parsed.push_back(n);
        start = end + 1;
    }
    if (!_Items) _Items.emplace();
    _Items->insert(_Items->end(), parsed.begin(), parsed.end());
}
