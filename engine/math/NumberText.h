#pragma once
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
};

}  // namespace engine
