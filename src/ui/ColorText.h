#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

/// HTML colour texts: "#RRGGBB" or "#RRGGBBAA", "#" required.
class ColorText {
public:
    static std::optional<engine::Color> ParseHtml(std::string_view text);
};
