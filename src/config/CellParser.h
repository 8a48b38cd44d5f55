#pragma once
#include <string_view>

#include "config/FieldValue.h"
#include "engine/math/Vector3.h"

namespace config {

/// Cell syntax of the config tables, en-US conventions whatever the machine's locale.
/// Each `ParseCell` stores the cell's value in `out`; a cell that is no valid number
/// stores 0 and reports false.
bool ParseCell(std::string_view cell, int& out);
bool ParseCell(std::string_view cell, std::int64_t& out);
bool ParseCell(std::string_view cell, float& out);
bool ParseCell(std::string_view cell, double& out);
bool ParseCell(std::string_view cell, std::string& out);
/// Lists split at every ";" (empty pieces count); an empty cell is an empty list.
/// Built for `IntList`, `FloatList` and `StringList`.
template <class T>
bool ParseCell(std::string_view cell, std::vector<T>& out);
/// Maps: pairs split at ";", key and value at "|"; further parts of a pair are ignored.
/// A pair without "|" is skipped and a repeated key keeps its last value; both report false.
/// Built for `IntIntMap`, `IntFloatMap` and `StringIntMap`.
template <class K, class V>
bool ParseCell(std::string_view cell, OrderedMap<K, V>& out);

/// The pieces of `text` between the separators (empty pieces count; an empty text is one
/// empty piece). The pieces view `text`.
std::vector<std::string_view> SplitText(std::string_view text, char sep);

/// "(x, y, z)": brackets dropped, blanks removed, three strict floats. Throws
/// std::invalid_argument with fewer than three parts or a part that is no number.
engine::Vector3 ParseVector3Text(std::string_view text);

}  // namespace config
