#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace data {

/// Compact JSON text the way the game's files have it: no blanks, strings ASCII-only
/// with upper-case \u escapes, numbers in their shortest round-trip digits: floats as
/// 100000 and 1E+07, doubles as 100000.0 and 1E+20 (the exponent form where the whole
/// part would pad zeros past 7 or 15 digits, and below 0.0001). Commas are placed by the
/// writer.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The member name of the next value.
    void Key(std::string_view name);
    /// The member name of the next value in its written form, as `KeyText` gives it.
    void WrittenKey(std::string_view text);
    /// A member name quoted and escaped, with its colon: what `Key` writes.
    static std::string KeyText(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    /// UTF-8 text; bytes that are not UTF-8 are written as U+FFFD.
    void String(std::string_view text);

    /// The text so far; valid until the next write.
    std::string_view Text() const { return {_out.data(), _size}; }
    /// The text; the writer starts afresh.
    std::string Take();
    /// Starts afresh, keeping the room the text took.
    void Clear();

private:
    /// Room for `n` more bytes and a comma before them where one is due; where to write.
    char* Start(std::size_t n);
    /// Room for `n` more bytes; where to write.
    char* Room(std::size_t n);
    void End(const char* end, bool commaDue);
    void Put(std::string_view text);
    void Quote(std::string_view text);
    void QuoteSlowly(std::string_view text);

    // The text is `_out`'s first `_size` bytes; the rest is room, so that a value is
    // written without a check per byte.
    std::string _out;
    std::size_t _size = 0;
    bool _commaDue = false;  // a value stands before, in the same object or array
};

}  // namespace data
