/*
 * Reads JSON in one forward pass with a recursive reader and falls back on nlohmann's parser for
 * whatever that reader declines. The reader's methods share one cursor: Value chooses by the first
 * character, and objects and arrays go through Entries, which comes back to Value for each member.
 * A false from any method ends the whole attempt, so the cursor is never put back. The fallback
 * starts again from the original text, and it alone decides whether a text is an error.
 */
#include "engine/core/JsonParse.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// Deeper texts go to the library's parser, which keeps its own stack instead of recursing.
constexpr int MaxDepth = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool In(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

/// Reads what it is sure of; `Read` is false for anything else, and the caller hands the
/// text to the library's parser, which reads it or says why not.
template <class Json>
class Reader {
public:
    using String = typename Json::string_t;

    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Read(Json& out) {
        // A UTF-8 byte order mark is skipped here only, at the very start of the text.
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        SkipBlanks();
        if (!Value(out, 0)) return false;
        SkipBlanks();
        // Text left over after the value, as in `1 2`, makes the read fail.
        return p_ == end_;
    }

private:
    const char* p_;
    const char* end_;

    void SkipBlanks() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool At(char c) const { return p_ != end_ && *p_ == c; }

    // Doesn't look at what follows the word: in `truex` the `x` is left for the caller, which
    // expects a comma, a closing bracket or the end.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
            return false;
        p_ += word.size();
        return true;
    }

    // `out` may be written before the text proves valid, so its content means nothing when this
    // returns false.
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                String s;
                if (!Text(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default:
                return Number(out);
        }
    }

    // The entries of an object or an array up to `close`, each read by `entry`.
    template <class Entry>
    bool Entries(int depth, char close, Entry&& entry) {
        // The outermost container has depth 0, so 256 nested levels are read and the 257th is
        // declined.
        if (depth >= MaxDepth) return false;
        ++p_;
        SkipBlanks();
        if (At(close)) {
            ++p_;
            return true;
        }
        for (;;) {
            SkipBlanks();
            if (!entry()) return false;
            SkipBlanks();
            if (At(',')) {
                ++p_;
                // After a comma an entry must follow: in `[1,]` the next Value meets `]`, which no
                // number starts with, and fails.
                continue;
            }
            if (!At(close)) return false;
            ++p_;
            return true;
        }
    }

    bool Object(Json& out, int depth) {
        out = Json::object();
        auto& members = out.template get_ref<typename Json::object_t&>();
        return Entries(depth, '}', [&] {
            String key;
            if (!At('"') || !Text(key)) return false;
            SkipBlanks();
            if (!At(':')) return false;
            ++p_;
            SkipBlanks();
            // A repeated key finds the slot it already has, so the last value wins:
            // `{"a":1,"a":2}` gives 2.
            return Value(members[std::move(key)], depth + 1);
        });
    }

    bool Array(Json& out, int depth) {
        out = Json::array();
        auto& items = out.template get_ref<typename Json::array_t&>();
        return Entries(depth, ']', [&] {
            // The element is parsed in place, which spares a move; nested values grow their own
            // arrays, so the reference from back() holds.
            items.emplace_back();
            return Value(items.back(), depth + 1);
        });
    }

    // A string's runs of plain characters are appended whole; "\u" escapes are left to
    // the library, which knows their surrogate rules.
    bool Text(String& out) {
        // Expects the cursor on the opening quote. `run` marks the first character not yet
        // appended.
        const char* run = ++p_;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                // Flushes the plain characters before the escape: `ab\ncd` appends `ab`, then the
                // newline, and a new run starts at `c`.
                out.append(run, p_);
                if (++p_ == end_) return false;
                switch (*p_) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    default: return false;
                }
                run = ++p_;
            } else if (c < 0x20) {
                // JSON allows control characters in a string only as escapes, so a raw newline is
                // declined.
                return false;
            } else if (c < 0x80) {
                ++p_;
            } else if (!SkipUtf8(c)) {
                return false;
            }
        }
        return false;
    }

    // One well-formed UTF-8 sequence: no overlong form, no surrogate, nothing past U+10FFFF.
    bool SkipUtf8(unsigned char lead) {
        // The defaults serve leads E0 and ED, which only narrow the second byte: E0 80 80 is
        // overlong and fails as 80 < A0, while ED A0 80 encodes a surrogate and fails as A0 > 9F.
        int n = 3;
        unsigned char lo = 0x80, hi = 0xBF;
        if (In(lead, 0xC2, 0xDF)) n = 2;
        else if (lead == 0xE0) lo = 0xA0;
        else if (lead == 0xED) hi = 0x9F;
        else if (In(lead, 0xE1, 0xEF)) n = 3;
        else if (lead == 0xF0) n = 4, lo = 0x90;
        else if (In(lead, 0xF1, 0xF3)) n = 4;
        else if (lead == 0xF4) n = 4, hi = 0x8F;
        else return false;
        // The length is checked first, so that no byte past the end is read.
        if (end_ - p_ < n || !In(static_cast<unsigned char>(p_[1]), lo, hi)) return false;
        for (int i = 2; i < n; ++i)
            if (!In(static_cast<unsigned char>(p_[i]), 0x80, 0xBF)) return false;
        p_ += n;
        return true;
    }

    void Digits() {
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    }

    // The grammar's number; an integer too large for its kind is left to the library,
    // which reads it as a float.
    bool Number(Json& out) {
        const char* start = p_;
        if (At('-')) ++p_;
        // A leading zero stands alone: `01` leaves the `1` unread, and the caller declines it.
        if (At('0')) ++p_;
        else if (p_ != end_ && *p_ >= '1' && *p_ <= '9') Digits();
        else return false;
        bool integer = true;
        if (At('.')) {
            integer = false;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            Digits();
        }
        if (At('e') || At('E')) {
            integer = false;
            ++p_;
            if (At('+') || At('-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            Digits();
        }
        // The spelling picks the stored kind: `-5` is signed, `5` unsigned, `5.0` and `5e0`
        // floating point.
        if (integer && *start == '-') return Parsed<typename Json::number_integer_t>(start, out);
        if (integer) return Parsed<typename Json::number_unsigned_t>(start, out);
        return Parsed<typename Json::number_float_t>(start, out);
    }

    template <class N>
    bool Parsed(const char* start, Json& out) {
        N v{};
        const auto [end, ec] = std::from_chars(start, p_, v);
        // Out-of-range values fail here, such as 18446744073709551616, one past the largest 64-bit
        // unsigned integer. The second test makes sure that the whole spelling was consumed.
        if (ec != std::errc() || end != p_) return false;
        out = v;
        return true;
    }
};

}  // namespace

template <class Json>
Json ParseJson(std::string_view text) {
    Json out;
    if (Reader<Json>(text).Read(out)) return out;
    // Throws the library's parse error when the text is invalid; the half-filled `out` is dropped.
    return Json::parse(text);
}

template <class Json>
Json ParseJsonOrDiscarded(std::string_view text) {
    Json out;
    if (Reader<Json>(text).Read(out)) return out;
    // With exceptions turned off, invalid text gives a discarded value, which callers must test
    // with is_discarded().
    return Json::parse(text, nullptr, false);
}

// The templates are defined in this source file, so another Json type needs its own instantiations
// here to link.
template nlohmann::json ParseJson<nlohmann::json>(std::string_view);
template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view);
template nlohmann::json ParseJsonOrDiscarded<nlohmann::json>(std::string_view);
template nlohmann::ordered_json ParseJsonOrDiscarded<nlohmann::ordered_json>(std::string_view);

}  // namespace engine
