#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/OrderedMap.h"

namespace config {

using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;
using IntIntMap = OrderedMap<int, int>;
using IntFloatMap = OrderedMap<int, float>;
using StringIntMap = OrderedMap<std::string, int>;

/// The value of one column of a row; the alternative's index is its `FieldKind`.
using FieldValue = std::variant<int, std::int64_t, float, double, std::string, IntList, FloatList, StringList,
                                IntIntMap, IntFloatMap, StringIntMap>;

/// The kinds of column, in the order of `FieldValue`'s alternatives.
enum class FieldKind {
    Int,
    Long,
    Float,
    Double,
    String,
    IntList,
    FloatList,
    StringList,
    IntIntMap,
    IntFloatMap,
    StringIntMap
};

/// "int", "long", "float", "double", "string", "int list", ... "string-int map".
std::string_view FieldKindName(FieldKind kind);

}  // namespace config
