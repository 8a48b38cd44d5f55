/*
 * Turns a hex colour text into channels from 0 to 1, or into no value when malformed.
 */
#include "ui/ColorText.h"

#include <charconv>

std::optional<engine::Color> ColorText::ParseHtml(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 for the six-digit form.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        const char* b = text.data() + i * 2;
        auto [ptr, ec] = std::from_chars(b, b + 2, value, 16);
        // The end check rejects pairs such as "1g", where parsing succeeds but stops after one
        // digit.
        if (ec != std::errc() || ptr != b + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}
