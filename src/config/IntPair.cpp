/*
 * Splits first and requires exactly two pieces, so "3|2" gives {3, 2} but "3|2|1" gives nothing.
 */
#include "config/IntPair.h"

#include "config/CellParser.h"

namespace config {

std::optional<IntPair> ParseIntPair(std::string_view text, char sep) {
    auto parts = SplitText(text, sep);
    IntPair pair;
    if (parts.size() != 2 || !ParseCell(parts[0], pair.first) || !ParseCell(parts[1], pair.second)) return std::nullopt;
    return pair;
}

}  // namespace config
