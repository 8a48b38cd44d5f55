#include "resources/ListText.h"

std::string_view ListText::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> ListText::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    Split(text, separator, pieces);
    return pieces;
}

void ListText::Split(std::string_view text, std::string_view separator, std::vector<std::string_view>& pieces) {
    pieces.clear();
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
}
