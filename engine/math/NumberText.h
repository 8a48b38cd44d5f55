#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Number texts in the game's culture (en-US: "." decimal point, no group separators),
/// whatever the process locale.
class NumberText {
public:
    /// The default text of a double: 15 significant digits, the exponent form ("1E+15",
    /// "1.5E-05") from 1E+15 on and below 1E-04; "NaN", "Infinity", "-Infinity".
    static std::string General(double v);
    /// Exactly `decimals` decimals ("F2"): the 15 significant digits of the value rounded,
    /// halves away from zero.
    static std::string Fixed(double v, int decimals);
    /// A whole number with a "," between groups of three digits ("N0"): 1150 gives "1,150".
    static std::string N0(std::int64_t v);
    /// `Fixed(v, 0)` with group separators.
    static std::string N0(double v);
};

}  // namespace engine
