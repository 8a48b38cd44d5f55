#pragma once
#include <string>

/// The large-number texts with unit suffixes: the English form by powers of 1000 ("K",
/// "M", "B", "T", "AA" ... "AM") and the Chinese form by powers of 10000 ("万", "亿",
/// "兆"). Decimals are cut, not rounded, below 10^15; negative numbers never get a
/// suffix. A `keepBit` larger than the digits available is logged and answered with the
/// number's plain text.
class LargeNumberText {
public:
    static std::string En(double num, int keepBit, bool isKeepBitAll);
    static std::string CN(double num, int keepBit, bool isKeepBitAll);
};
