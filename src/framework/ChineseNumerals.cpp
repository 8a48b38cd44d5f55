/*
 * Writes an integer in Chinese numerals. Write cuts the decimal digits into groups of four from
 * the right, Group spells each one, and Write joins them with the larger units. 10005 splits into
 * 1 and 0005 and reads 一万零五.
 */
#include "framework/ChineseNumerals.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view NumberToChinese_resource[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Entries 0 to 3 are places within a group; those from 4 on name whole groups.
constexpr std::string_view NumberToChinese_unit[] = {"个", "十", "百", "千", "万", "亿", "兆", "京",
                                                     "垓", "秭", "穰", "沟", "涧", "正", "载", "极"};
constexpr std::string_view zero = "零";

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One group of up to four digits; an all-zero group reads "零".
std::string Group(const std::string& digits, bool mostSignificant) {
    std::string out;
    std::size_t len = digits.size();
    for (std::size_t i = 0; i < len; ++i) {
        int d = digits[i] - '0';
        if (d != 0) {
            out += NumberToChinese_resource[d];
            out += NumberToChinese_unit[len - 1 - i];
            continue;
        }
        // A run of zeros is written as a single 零.
        out += zero;
        while (i + 1 < len && digits[i + 1] == '0') ++i;
    }
    // The ones place carries no unit in the result.
    if (EndsWith(out, NumberToChinese_unit[0])) out.resize(out.size() - NumberToChinese_unit[0].size());
    if (out != zero && EndsWith(out, zero)) out.resize(out.size() - zero.size());
    // A leading 一十 is shortened, so 12 reads 十二.
    if (mostSignificant && out.rfind("一十", 0) == 0) out.erase(0, std::string_view("一").size());
    return out;
}

}  // namespace

std::string ChineseNumerals::Write(int input) {
    std::string text = std::to_string(input);
    // The length includes the sign, so -1000000000, with 11 characters, stays in digits.
    if (text.size() > 10) return text;
    std::string digits = std::to_string(std::llabs(static_cast<long long>(input)));
    std::vector<std::string> groups;
    std::size_t first = digits.size() % 4 == 0 ? 4 : digits.size() % 4;
    groups.push_back(digits.substr(0, first));
    for (std::size_t at = first; at < digits.size(); at += 4) groups.push_back(digits.substr(at, 4));

    std::string out;
    std::size_t n = groups.size();
    for (std::size_t b = 0; b < n; ++b) {
        std::string g = Group(groups[b], b == 0);
        // An empty group drops its unit too; a lone 0 is kept.
        if (n > 1 && g == zero) continue;
        out += g;
        // The second group from the right gets index 4, 万, and the third 5, 亿.
        if (b + 1 < n) out += NumberToChinese_unit[3 + (n - 1 - b)];
    }
    return input < 0 ? "-" + out : out;
}
