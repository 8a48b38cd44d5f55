/*
 * Turns a column kind into readable text by using its number as an index.
 */
#include "config/FieldValue.h"

namespace config {

std::string_view FieldKindName(FieldKind kind) {
    // Keep this in FieldKind order: IntList is 5, so names[5] must be "int list".
    constexpr std::string_view names[] = {"int",         "long",          "float",         "double",
                                          "string",      "int list",      "float list",    "string list",
                                          "int-int map", "int-float map", "string-int map"};
    auto i = static_cast<std::size_t>(kind);
    // A number past the table gives an empty name.
    return i < std::size(names) ? names[i] : "";
}

}  // namespace config
