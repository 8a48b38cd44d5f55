#include "data/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace data {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

// The longest number text: a sign, 17 digits, a point, zeros or an exponent.
constexpr std::size_t NumberRoom = 48;

char* Copy(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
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

/// The game's number text at `out`, `NumberRoom` bytes at most; returns its end: the
/// shortest digits that read back to the same value, in fixed notation while the decimal
/// point lies within `precision` digits of the first one (or the digits themselves) and
/// no more than four zeros follow it, else as "1.5E+20" with a sign and two or more
/// exponent digits.
template <class T>
char* WriteGeneral(char* out, T value, int precision) {
    char buf[NumberRoom];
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
        *out++ = '-';
        mantissa.remove_prefix(1);
    }
    char digitBuf[NumberRoom];
    std::size_t count = 0;
    for (char c : mantissa)
        if (c != '.') digitBuf[count++] = c;
    const std::string_view digits(digitBuf, count);
    const int n = static_cast<int>(count);
    const int point = exponent + 1;  // digits before the decimal point
    if (value == 0) {
        *out++ = '0';
    } else if (point > std::max(n, precision) || point < -3) {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = '.';
            out = Copy(out, digits.substr(1));
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        if (power.size() < 2) *out++ = '0';
        out = Copy(out, power);
    } else if (point <= 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -point, '0');
        out = Copy(out, digits);
    } else if (point >= n) {
        out = Copy(out, digits);
        out = std::fill_n(out, point - n, '0');
    } else {
        const auto whole = static_cast<std::size_t>(point);
        out = Copy(out, digits.substr(0, whole));
        *out++ = '.';
        out = Copy(out, digits.substr(whole));
    }
    return out;
}

/// The decimal digits of `value` at `out`, which has room for 20 bytes more than they
/// take; returns their end.
char* WriteDigits(char* out, std::uint64_t value) {
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // Written backwards, then copied whole: a copy of known length needs no call.
    char buf[40];
    char* const end = buf + 20;
    char* p = end;
    while (value >= 100) {
        p -= 2;
        std::memcpy(p, Pairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        p -= 2;
        std::memcpy(p, Pairs + 2 * value, 2);
    } else {
        *--p = static_cast<char>('0' + value);
    }
    std::memcpy(out, p, 20);
    return out + (end - p);
}

char* WriteInteger(char* out, std::int64_t value) {
    if (value >= 0) return WriteDigits(out, static_cast<std::uint64_t>(value));
    *out++ = '-';
    return WriteDigits(out, 0 - static_cast<std::uint64_t>(value));
}

/// Most numbers the game keeps have few decimals (0.25, 1.5, 300): a value from 0.001 up
/// to `below` that is a whole number of thousandths with at most `maxDigits` significant
/// digits is its own shortest form, so it is written without a search for digits. False,
/// with nothing written, for any other value.
template <class T>
bool WriteFewDecimals(char*& out, T value, double below, int maxDigits) {
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 0.001 && magnitude < below)) return false;
    const double thousandths = magnitude * 1000;
    if (thousandths != std::floor(thousandths)) return false;
    // A double's product can be rounded: the thousandths must read back as the value.
    if (static_cast<T>(thousandths / 1000) != static_cast<T>(magnitude)) return false;
    auto n = static_cast<std::uint64_t>(thousandths);
    std::uint64_t whole = n / 1000, fraction = n % 1000;
    int fractionDigits = 3;
    while (fractionDigits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    int digits = fractionDigits;  // for a value below 1 this counts zeros too, still few
    for (std::uint64_t w = whole; w > 0; w /= 10) ++digits;
    if (digits > maxDigits) return false;
    if (value < 0) *out++ = '-';
    out = WriteDigits(out, whole);
    if (fractionDigits > 0) {
        *out++ = '.';
        char* f = out + fractionDigits;
        for (char* p = f; p > out; fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
        out = f;
    }
    return true;
}

// Bytes that stand for themselves in a JSON string.
bool Plain(char c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

}  // namespace

namespace {
[[gnu::noinline]] void Grow(std::string& out, std::size_t size, std::size_t n) {
    out.resize(std::max(out.size() * 2, size + n + 256));
}
}  // namespace

inline char* JsonWriter::Room(std::size_t n) {
    if (_out.size() - _size < n) [[unlikely]] Grow(_out, _size, n);
    return _out.data() + _size;
}

char* JsonWriter::Start(std::size_t n) {
    char* p = Room(n + 1);
    if (_commaDue) *p++ = ',';
    return p;
}

void JsonWriter::End(const char* end, bool commaDue) {
    _size = static_cast<std::size_t>(end - _out.data());
    _commaDue = commaDue;
}

void JsonWriter::Put(std::string_view text) {
    End(Copy(Room(text.size()), text), _commaDue);
}

std::string JsonWriter::Take() {
    _out.resize(_size);
    std::string text = std::move(_out);
    _out = {};
    Clear();
    return text;
}

void JsonWriter::Clear() {
    _size = 0;
    _commaDue = false;
}

void JsonWriter::BeginObject() {
    char* p = Start(1);
    *p++ = '{';
    End(p, false);
}

void JsonWriter::EndObject() {
    *Room(1) = '}';
    End(_out.data() + _size + 1, true);
}

void JsonWriter::BeginArray() {
    char* p = Start(1);
    *p++ = '[';
    End(p, false);
}

void JsonWriter::EndArray() {
    *Room(1) = ']';
    End(_out.data() + _size + 1, true);
}

void JsonWriter::Key(std::string_view name) {
    End(Start(0), false);
    Quote(name);
    Put(":");
}

void JsonWriter::WrittenKey(std::string_view text) {
    End(Copy(Start(text.size()), text), false);
}

std::string JsonWriter::KeyText(std::string_view name) {
    JsonWriter w;
    w.Key(name);
    return w.Take();
}

void JsonWriter::Null() {
    End(Copy(Start(4), "null"), true);
}

void JsonWriter::Bool(bool value) {
    End(Copy(Start(5), value ? "true" : "false"), true);
}

void JsonWriter::Int(std::int64_t value) {
    End(WriteInteger(Start(NumberRoom), value), true);
}

void JsonWriter::UInt(std::uint64_t value) {
    End(WriteDigits(Start(NumberRoom), value), true);
}

// A value that is not finite has no JSON form; 0 keeps the rest of the file readable.
void JsonWriter::Float(float value) {
    char* end = Start(NumberRoom);
    if (!WriteFewDecimals(end, value, 1e6, 6)) end = WriteGeneral(end, std::isfinite(value) ? value : 0.0f, 7);
    End(end, true);
}

void JsonWriter::Double(double value) {
    char* start = Start(NumberRoom + 2);
    char* end = start;
    if (!WriteFewDecimals(end, value, 1e12, 15)) end = WriteGeneral(end, std::isfinite(value) ? value : 0.0, 15);
    if (std::find_if(start, end, [](char c) { return c == '.' || c == 'E'; }) == end) end = Copy(end, ".0");
    End(end, true);
}

void JsonWriter::String(std::string_view text) {
    End(Start(0), false);
    Quote(text);
    _commaDue = true;
}

void JsonWriter::Quote(std::string_view text) {
    // Most texts need no escape: they go in one run.
    char* p = Room(text.size() + 2);
    *p++ = '"';
    std::size_t i = 0;
    while (i < text.size() && Plain(text[i])) *p++ = text[i++];
    End(p, _commaDue);
    if (i < text.size()) QuoteSlowly(text.substr(i));
    Put("\"");
}

void JsonWriter::QuoteSlowly(std::string_view text) {
    char unit[6] = {'\\', 'u'};
    const auto escape = [&](std::uint32_t code) {
        for (int k = 0, shift = 12; shift >= 0; ++k, shift -= 4) unit[2 + k] = Hex[(code >> shift) & 0xF];
        Put(std::string_view(unit, sizeof unit));
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && Plain(text[run])) ++run;
        if (run > i) {
            Put(text.substr(i, run - i));
            i = run;
            continue;
        }
        const std::uint32_t cp = NextCodePoint(text, i);
        switch (cp) {
            case '"': Put("\\\""); continue;
            case '\\': Put("\\\\"); continue;
            case 8: Put("\\b"); continue;
            case 9: Put("\\t"); continue;
            case 10: Put("\\n"); continue;
            case 12: Put("\\f"); continue;
            case 13: Put("\\r"); continue;
            default: break;
        }
        if (cp >= 32 && cp <= 126) {
            const char c = static_cast<char>(cp);
            Put(std::string_view(&c, 1));
        } else if (cp > 0xFFFF) {
            const std::uint32_t v = cp - 0x10000;
            escape(0xD800 + (v >> 10));
            escape(0xDC00 + (v & 0x3FF));
        } else {
            escape(cp);
        }
    }
}

}  // namespace data
