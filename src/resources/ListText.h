#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Small text helpers of the bundle and version lists.
class ListText {
public:
    /// Without the white space (blanks, tabs, "\r", "\n") around it.
    static std::string_view Trim(std::string_view text);
    /// The pieces between the separators, empty ones kept.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    /// `Split` into `pieces`, emptied first: a loop over many lines reuses one vector.
    static void Split(std::string_view text, std::string_view separator, std::vector<std::string_view>& pieces);
    static std::vector<std::string_view> SplitComma(std::string_view line) { return Split(line, ","); }
};
