/*
 * Formats the numbers of buff elements for level texts, keeping no state between calls.
 */
#include "battle/buffs/BuffValueText.h"

#include <charconv>
#include <cmath>

#include "engine/math/NumberText.h"

namespace BuffValueText {

std::string Pct(float x) { return engine::NumberText::Fixed(static_cast<double>(x * 100.0f), 0); }

std::string AbsPct(float x) { return Pct(std::fabs(x)); }

std::string Whole(std::int64_t x) { return std::to_string(x); }

std::string General(float x) {
    // Infinities and NaN go to the shared formatter; finite numbers take the shortest form.
    if (!std::isfinite(x)) return engine::NumberText::General(x);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    // `to_chars` writes no terminating zero, so the returned end pointer sets the length.
    return std::string(buffer, result.ptr);
}

std::string Signed(const std::string& text, double value) { return value > 0 ? "+" + text : text; }

}  // namespace BuffValueText
