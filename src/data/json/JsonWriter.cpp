#include "data/json/JsonWriter.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>

namespace data {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void EscapeUnit(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(unit >> shift) & 0xF];
}

/// The next code point of UTF-8 text at `i`, advancing `i`; U+FFFD for a bad sequence.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t cp = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

template <class T>
void AppendNumber(std::string& out, T value) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

/// The game's number text: the shortest digits that read back to the same value, in
/// fixed notation while the decimal point lies within `precision` digits of the first one
/// (or the digits themselves) and no more than four zeros follow it, else as "1.5E+20"
/// with a sign and two or more exponent digits.
template <class T>
void AppendGeneral(std::string& out, T value, int precision) {
    // Buffers on the stack: a save pass writes many numbers and must not allocate for each.
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = sci.find('e');
    std::string_view mantissa = sci.substr(0, e);
    std::string_view power = sci.substr(e + 1);
    const bool negativePower = !power.empty() && power[0] == '-';
    if (!power.empty() && (power[0] == '-' || power[0] == '+')) power.remove_prefix(1);
    while (power.size() > 1 && power[0] == '0') power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (negativePower) exponent = -exponent;
    if (!mantissa.empty() && mantissa[0] == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    char digitBuf[48];
    std::size_t count = 0;
    for (char c : mantissa)
        if (c != '.') digitBuf[count++] = c;
    const std::string_view digits(digitBuf, count);
    const int n = static_cast<int>(count);
    const int point = exponent + 1;  // digits before the decimal point
    if (value == 0) {
        out += '0';
    } else if (point > std::max(n, precision) || point < -3) {
        out += digits[0];
        if (n > 1) (out += '.').append(digits.substr(1));
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        if (power.size() < 2) out += '0';
        out += power;
    } else if (point <= 0) {
        (out += "0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else if (point >= n) {
        out.append(digits).append(static_cast<std::size_t>(point - n), '0');
    } else {
        out.append(digits.substr(0, static_cast<std::size_t>(point))).append(".").append(digits.substr(static_cast<std::size_t>(point)));
    }
}

// Bytes that stand for themselves in a JSON string.
bool Plain(char c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

}  // namespace

void JsonWriter::BeforeValue() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_hasItem.empty()) {
        if (_hasItem.back()) _out += ',';
        _hasItem.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    _hasItem.push_back(false);
}

void JsonWriter::EndObject() {
    _out += '}';
    _hasItem.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _out += '[';
    _hasItem.push_back(false);
}

void JsonWriter::EndArray() {
    _out += ']';
    _hasItem.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    Quote(name);
    _out += ':';
    _afterKey = true;
}

void JsonWriter::Null() {
    BeforeValue();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    AppendNumber(_out, value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    AppendNumber(_out, value);
}

// A value that is not finite has no JSON form; 0 keeps the rest of the file readable.
void JsonWriter::Float(float value) {
    BeforeValue();
    AppendGeneral(_out, std::isfinite(value) ? value : 0.0f, 7);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    const std::size_t start = _out.size();
    AppendGeneral(_out, std::isfinite(value) ? value : 0.0, 15);
    if (_out.find_first_of(".E", start) == std::string::npos) _out += ".0";
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    Quote(text);
}

void JsonWriter::Quote(std::string_view text) {
    _out += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && Plain(text[run])) ++run;
        if (run > i) {
            _out.append(text.substr(i, run - i));
            i = run;
            continue;
        }
        const std::uint32_t cp = NextCodePoint(text, i);
        switch (cp) {
            case '"': _out += "\\\""; continue;
            case '\\': _out += "\\\\"; continue;
            case 8: _out += "\\b"; continue;
            case 9: _out += "\\t"; continue;
            case 10: _out += "\\n"; continue;
            case 12: _out += "\\f"; continue;
            case 13: _out += "\\r"; continue;
            default: break;
        }
        if (cp >= 32 && cp <= 126) {
            _out += static_cast<char>(cp);
        } else if (cp > 0xFFFF) {
            const std::uint32_t v = cp - 0x10000;
            EscapeUnit(_out, 0xD800 + (v >> 10));
            EscapeUnit(_out, 0xDC00 + (v & 0x3FF));
        } else {
            EscapeUnit(_out, cp);
        }
    }
    _out += '"';
}

}  // namespace data
