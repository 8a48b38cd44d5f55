/*
 * Turns a number into short text by splitting its printed digits into a head, some decimals and a
 * suffix. Both public methods pass their Scheme to Format, which takes one of three paths: plain
 * text below the limit, digit slicing while the text has no exponent, and floating-point scaling
 * beyond that. Decimals cuts the fraction and Join adds the point; an exception from either is
 * logged and the plain text returned.
 */
#include "framework/LargeNumberText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/math/NumberText.h"

namespace {

constexpr std::string_view uniDataEN[] = {"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD",
                                          "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL", "AM"};
constexpr std::string_view uniDataCN[] = {"", "万", "亿", "兆"};

// The fields depend on each other: limit and base are both ten to the power groupDigits, and
// maxGroup is the index of the last entry in suffixes.
struct Scheme {
    double limit;      // below it: no suffix
    int groupDigits;   // digits per suffix step
    float base;
    const std::string_view* suffixes;
    int maxGroup;
    bool logNumber;    // the English form logs the number with the failure
};

constexpr Scheme En{1000, 3, 1000.0f, uniDataEN, 17, true};
constexpr Scheme CN{10000, 4, 10000.0f, uniDataCN, 3, false};

// The first `keepBit` of `digits`, padded with "0" (`all`) or with trailing zeros dropped;
// the latter needs `keepBit` digits to be there.
std::string Decimals(const std::string& digits, int keepBit, bool all) {
    std::size_t want = static_cast<std::size_t>(std::max(keepBit, 0));
    if (all) {
        std::string out = digits.substr(0, want);
        out.append(want - out.size(), '0');
        return out;
    }
    if (digits.size() < want)
        throw std::out_of_range("keep bit " + std::to_string(keepBit) + " exceeds the " +
                                std::to_string(digits.size()) + " digits available");
    std::string out = digits.substr(0, want);
    // With nothing but zeros the search gives npos, and adding 1 wraps to 0, so the whole string
    // is erased and Join leaves out the point.
    out.erase(out.find_last_not_of('0') + 1);
    return out;
}

std::string Join(const std::string& head, const std::string& decimals) {
    return decimals.empty() ? head : head + "." + decimals;
}

std::string Format(const Scheme& k, double num, int keepBit, bool all) {
    std::string s = engine::NumberText::General(num);
    try {
        if (num < k.limit) {
            std::size_t dot = s.find('.');
            // A whole number returns here before any padding, so 500 stays "500" even with `all`.
            if (dot == std::string::npos || dot == 0) return s;
            return Join(s.substr(0, dot), Decimals(s.substr(dot + 1), keepBit, all));
        }
        if (s.find('E') == std::string::npos) {
            std::string digits = s.substr(0, s.find('.'));
            int n = static_cast<int>(digits.size());
            // The minus 1 keeps at least one digit in the head. In English 1234567 has n = 7, so g
            // = 2 and headLen = 1, giving "1.23M" for two decimals; in Chinese g = 1 and headLen =
            // 3, giving "123.45万".
            int g = std::min((n - 1) / k.groupDigits, k.maxGroup);
            std::size_t headLen = static_cast<std::size_t>(n - k.groupDigits * g);
            return Join(digits.substr(0, headLen), Decimals(digits.substr(headLen), keepBit, all)) +
                   std::string(k.suffixes[g]);
        }
        // Beyond 15 digits: scale by the suffix's power, computed in single precision.
        float f = static_cast<float>(num);
        // Past the single-precision range the logarithm is infinite: the last suffix then.
        float lg = static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(k.base)));
        // For 1.5e15 the English logarithm is about 5.06, so g = 5 picks "AA"; the Chinese one is
        // about 3.79, so g = 3 picks "兆".
        int g = std::isfinite(lg) ? std::min(static_cast<int>(std::floor(lg)), k.maxGroup) : k.maxGroup;
        double v = num / static_cast<double>(static_cast<float>(std::pow(static_cast<double>(k.base), g)));
        std::string fixed = engine::NumberText::Fixed(v, keepBit);
        // Without a point to find, dot + 1 would wrap to 0 and the whole number would be repeated
        // as its own decimals.
        if (keepBit < 1) return fixed + std::string(k.suffixes[g]);
        std::size_t dot = fixed.find('.');
        std::string decimals = fixed.substr(dot + 1);
        if (!all) decimals.erase(decimals.find_last_not_of('0') + 1);
        return Join(fixed.substr(0, dot), decimals) + std::string(k.suffixes[g]);
    } catch (const std::exception& e) {
        engine::Console::Log(k.logNumber ? s + "   " + e.what() : std::string(e.what()));
        return s;
    }
}

}  // namespace

// The leading :: reaches the Scheme constant, since a plain En here names this method.
std::string LargeNumberText::En(double num, int keepBit, bool isKeepBitAll) { return Format(::En, num, keepBit, isKeepBitAll); }
std::string LargeNumberText::CN(double num, int keepBit, bool isKeepBitAll) { return Format(::CN, num, keepBit, isKeepBitAll); }
