#include "engine/math/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

// to_chars ignores the process locale, so a comma-decimal locale never reaches a
// number text; its output is printf's in the "C" locale, "e" lower-cased.
std::string Chars(double v, std::chars_format form, int precision) {
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, form, precision);
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

/// Puts a "," before each group of three digits of a plain integer text.
std::string Grouped(const std::string& integer) {
    const bool negative = !integer.empty() && integer[0] == '-';
    const std::string digits = negative ? integer.substr(1) : integer;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string NumberText::General(double v) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (v == 0) return "0";
    std::string text = Chars(v, std::chars_format::general, 15);
    if (std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

std::string NumberText::Fixed(double v, int decimals) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (decimals < 0) decimals = 0;
    // Like the game's original runtime: the 15 significant digits of the default text
    // are rounded to the decimals, halves away from zero (so 1.005 gives "1.01").
    std::string sci = Chars(std::fabs(v), std::chars_format::scientific, 14);
    std::string digits = sci.substr(0, 1) + sci.substr(2, 14);
    int exponent = std::stoi(sci.substr(sci.find('e') + 1));
    int intDigits = exponent + 1;  // digits before the point (may be <= 0)
    int keep = intDigits + decimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        for (int i = keep - 1; up && i >= 0; --i) {
            char& d = digits[static_cast<std::size_t>(i)];
            up = d == '9';
            d = up ? '0' : static_cast<char>(d + 1);
        }
        if (up) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        }
    }
    // Place the point: pad with zeros on the left (small numbers) and on the right.
    if (intDigits < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - intDigits), '0');
        intDigits = 1;
    }
    std::size_t total = static_cast<std::size_t>(intDigits + decimals);
    if (digits.size() < total) digits.append(total - digits.size(), '0');
    std::string out = digits.substr(0, static_cast<std::size_t>(intDigits));
    std::size_t lead = out.find_first_not_of('0');
    out = lead == std::string::npos ? "0" : out.substr(lead);
    if (decimals > 0) out += "." + digits.substr(static_cast<std::size_t>(intDigits), static_cast<std::size_t>(decimals));
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    return v < 0 && !zero ? "-" + out : out;
}

std::string NumberText::N0(std::int64_t v) { return Grouped(std::to_string(v)); }

std::string NumberText::N0(double v) {
    if (!std::isfinite(v)) return NonFinite(v);
    return Grouped(Fixed(v, 0));
}

}  // namespace engine
