#include "config/CellParser.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace config {
namespace {

constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A sign and up to nine digits, nothing around them: most cells, and never out of range.
// Read in one pass, each digit checked as it is added.
bool ParsePlainInteger(std::string_view cell, int& out) {
    const char* p = cell.data();
    const char* const end = p + cell.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    if (p == end || end - p > 9) return false;
    int value = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) return false;
        value = value * 10 + static_cast<int>(digit);
    }
    out = negative ? -value : value;
    return true;
}

// Any other integer cell: blanks around it, a "+" sign, more digits.
template <class I>
[[gnu::noinline]] bool ParseOtherInteger(std::string_view cell, I& out) {
    out = 0;
    std::string_view s = Trim(cell);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    if (s.empty()) return false;
    I value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

// The plain cells are read where they are met, the rest out of line.
template <class I>
bool ParseInteger(std::string_view cell, I& out) {
    int plain = 0;
    if (!ParsePlainInteger(cell, plain)) return ParseOtherInteger(cell, out);
    out = plain;
    return true;
}

// Sign, digits with "," group separators after the first digit, an optional decimal
// point and an optional exponent. Answers the end of the number (s.size() when the whole
// text is one) and whether a separator or a "+" sign must be dropped before conversion.
struct RealShape {
    bool number = false;
    bool dropped = false;
};

RealShape ShapeOfReal(std::string_view s) {
    RealShape shape;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        shape.dropped = s[i] == '+';
        ++i;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
        } else if (s[i] == ',' && digits) {
            shape.dropped = true;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i) digits = true;
    if (!digits) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            shape.dropped = shape.dropped || s[i] == '+';
            ++i;
        }
        bool expDigits = false;
        for (; i < s.size() && IsDigit(s[i]); ++i) expDigits = true;
        if (!expDigits) return {};
    }
    shape.number = i == s.size();
    return shape;
}

// The number's text without separators and "+" signs; only for a text ShapeOfReal accepts.
std::string WithoutDropped(std::string_view s) {
    std::string t;
    t.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != ',' && s[i] != '+') t.push_back(s[i]);
    return t;
}

// A sign, up to fifteen digits and a decimal point, nothing around them: most cells. The
// digits and the power of ten are exact doubles, so one division rounds as the full
// conversion does.
bool ParsePlainReal(std::string_view s, double& out) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    std::uint64_t digits = 0;
    std::size_t count = 0, decimals = 0;
    bool point = false;
    for (char c : s) {
        if (IsDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15) return false;
    const double value = static_cast<double>(digits) / powersOfTen[decimals];
    out = negative ? -value : value;
    return true;
}

bool ParseReal(std::string_view cell, double& out, double limit) {
    if (ParsePlainReal(cell, out)) return true;
    out = 0;
    const std::string_view s = Trim(cell);
    const RealShape shape = ShapeOfReal(s);
    if (!shape.number) return false;
    // Most cells are plain numbers, converted straight from the file's text.
    std::string normalized;
    std::string_view t = s;
    if (shape.dropped) {
        normalized = WithoutDropped(s);
        t = normalized;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || std::fabs(value) > limit) return false;
    out = value;
    return true;
}

// Pieces of list and map cells are a few bytes long: a plain walk beats a search call
// for each.
template <class F>
void SplitAt(std::string_view text, char sep, F&& each) {
    const char* piece = text.data();
    const char* const end = piece + text.size();
    for (const char* p = piece; p != end; ++p)
        if (*p == sep) {
            each(std::string_view(piece, static_cast<std::size_t>(p - piece)));
            piece = p + 1;
        }
    each(std::string_view(piece, static_cast<std::size_t>(end - piece)));
}

}  // namespace

std::vector<std::string_view> SplitText(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    SplitAt(text, sep, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

template <class T>
bool ParseCell(std::string_view cell, std::vector<T>& out) {
    out.clear();
    if (cell.empty()) return true;
    // One allocation for the whole list rather than one per doubling.
    out.reserve(static_cast<std::size_t>(std::count(cell.begin(), cell.end(), ';')) + 1);
    bool ok = true;
    SplitAt(cell, ';', [&](std::string_view piece) {
        T value{};
        ok = ParseCell(piece, value) && ok;
        out.push_back(std::move(value));
    });
    return ok;
}

template <class K, class V>
bool ParseCell(std::string_view cell, OrderedMap<K, V>& out) {
    out.clear();
    if (cell.empty()) return true;
    out.Reserve(static_cast<std::size_t>(std::count(cell.begin(), cell.end(), ';')) + 1);
    bool ok = true;
    SplitAt(cell, ';', [&](std::string_view pair) {
        std::size_t bar = pair.find('|');
        if (bar == std::string_view::npos) {
            ok = false;
            return;
        }
        std::string_view rest = pair.substr(bar + 1);
        K key{};
        V value{};
        ok = ParseCell(pair.substr(0, bar), key) && ok;
        ok = ParseCell(rest.substr(0, rest.find('|')), value) && ok;
        if (out.ContainsKey(key)) ok = false;
        out.Set(std::move(key), value);
    });
    return ok;
}

bool ParseCell(std::string_view cell, int& out) {
    return ParseInteger(cell, out);
}
bool ParseCell(std::string_view cell, std::int64_t& out) {
    return ParseInteger(cell, out);
}
bool ParseCell(std::string_view cell, double& out) {
    return ParseReal(cell, out, DBL_MAX);
}
bool ParseCell(std::string_view cell, float& out) {
    double value = 0;
    bool ok = ParseReal(cell, value, FLT_MAX);
    out = static_cast<float>(value);
    return ok;
}
bool ParseCell(std::string_view cell, std::string& out) {
    out.assign(cell);
    return true;
}
template bool ParseCell(std::string_view, IntList&);
template bool ParseCell(std::string_view, FloatList&);
template bool ParseCell(std::string_view, StringList&);
template bool ParseCell(std::string_view, IntIntMap&);
template bool ParseCell(std::string_view, IntFloatMap&);
template bool ParseCell(std::string_view, StringIntMap&);

engine::Vector3 ParseVector3Text(std::string_view text) {
    std::string inner(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view{});
    std::erase(inner, ' ');
    std::vector<std::string_view> parts;
    SplitAt(inner, ',', [&](std::string_view part) { parts.push_back(part); });
    if (parts.size() < 3) throw std::invalid_argument("vector needs three parts: " + std::string(text));
    float xyz[3];
    for (int i = 0; i < 3; ++i)
        if (!ParseCell(parts[static_cast<std::size_t>(i)], xyz[i]))
            throw std::invalid_argument("vector part is no number: " + std::string(text));
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace config
