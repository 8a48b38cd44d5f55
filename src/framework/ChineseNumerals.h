#pragma once
#include <string>

/// Integers written in Chinese numerals ("一亿零一万二千三百四十五").
class ChineseNumerals {
public:
    /// Inputs whose decimal text passes 10 characters come back as that text.
    static std::string Write(int input);
};
