/*
 * Parses a box's guaranteed-rune rule and maps draw buttons to the item that pays for them.
 */
#include "config/RuneBox.h"

#include <array>

#include "config/CellParser.h"
#include "config/ItemIds.h"

std::optional<RuneBox::Rule> RuneBox::ParseRule(std::string_view text) {
    std::array<int, 4> parts{};
    std::size_t start = 0;
    // "10:5:1:4" gives limit 10, drop 5, count 1, quality 4; "10:5:1" gives nothing, because its
    // third part has no colon after it. Text after a fourth colon is ignored.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (start > text.size()) return std::nullopt;
        std::size_t colon = text.find(':', start);
        std::string_view piece =
            text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        if (colon == std::string_view::npos && i + 1 < parts.size()) return std::nullopt;
        config::ParseCell(piece, parts[i]);
        // After a trailing colon `start` equals the text's size, which still yields an empty last
        // piece.
        start = colon == std::string_view::npos ? text.size() + 1 : colon + 1;
    }
    return Rule{parts[0], parts[1], parts[2], parts[3]};
}

bool RuneBox::IsKeyButton(int button) {
    return button == 0 || button == 1 || button == 4 || button == 5;
}

int RuneBox::CurrencyOf(int button) {
    // Must name the same buttons as `IsKeyButton`; 2, 3, 6 and 7 fall through to diamonds.
    if (button == 0 || button == 1) return ItemIds::RuneKey1;
    if (button == 4 || button == 5) return ItemIds::RuneKey2;
    return ItemIds::Diamond;
}
