#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

/// Compact JSON text the way the game's files have it: no blanks, strings ASCII-only
/// with upper-case \u escapes, floats in their shortest round-trip form and doubles with
/// a ".0" when whole. Commas are placed by the writer.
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
