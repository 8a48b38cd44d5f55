#pragma once
#include <cstdint>
#include <string>

/// The level texts the value buff elements add to a buff's descriptions.
namespace BuffValueText {

/// x as a percentage, whole, halves away from zero: 0.25 gives "25".
std::string Pct(float x);
/// As `Pct` of |x|.
std::string AbsPct(float x);
/// The digits of a whole number.
std::string Whole(std::int64_t x);
/// The shortest text that reads back as the same single-precision number.
std::string General(float x);
/// `text` with a leading "+" when the value is above 0.
std::string Signed(const std::string& text, double value);

}  // namespace BuffValueText
