#pragma once
#include <optional>
#include <string_view>

namespace config {

/// Two integers of a cell element such as "3|2".
struct IntPair {
    int first = 0;
    int second = 0;
    bool operator==(const IntPair&) const = default;
};

/// Exactly two integers joined by `sep`; anything else gives nothing.
std::optional<IntPair> ParseIntPair(std::string_view text, char sep = '|');

}  // namespace config
