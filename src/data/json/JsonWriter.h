#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    /// UTF-8 text; bytes that are not UTF-8 are written as U+FFFD.
    void String(std::string_view text);

    const std::string& Text() const { return _out; }
    std::string Take() { return std::move(_out); }

private:
    void BeforeValue();
    void Quote(std::string_view text);

    std::string _out;
    std::vector<bool> _hasItem;  // per open object or array
    bool _afterKey = false;
};

}  // namespace data
