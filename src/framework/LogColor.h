#pragma once
#include <string_view>

/// The colour of a log line; its name is the word put into the output's colour tag.
enum class LogColor { black = 0, white, red, yellow, green, blue, purple, orange, grey };

constexpr std::string_view LogColorName(LogColor c) {
    constexpr std::string_view names[] = {"black", "white", "red", "yellow", "green",
                                          "blue",  "purple", "orange", "grey"};
    auto i = static_cast<unsigned>(c);
    return i < 9 ? names[i] : "black";
}
