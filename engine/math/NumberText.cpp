#include "engine/math/NumberText.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::string Printf(const char* format, int precision, double v) {
    char buf[400];
    int n = std::snprintf(buf, sizeof buf, format, precision, v);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof buf) return std::string(buf, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, precision, v);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string NumberText::General(double v) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (v == 0) return "0";
    return Printf("%.*G", 15, v);
}

std::string NumberText::Fixed(double v, int decimals) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (decimals < 0) decimals = 0;
    // Like the game's original runtime: the 15 significant digits of the default text
    // are rounded to the decimals, halves away from zero (so 1.005 gives "1.01").
    std::string sci = Printf("%.*e", 14, std::fabs(v));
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

}  // namespace engine
