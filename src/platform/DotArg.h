#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DotID.h"

/// One argument of a statistics event, kept with its type: texts become JSON strings,
/// numbers JSON numbers, flags true or false, JSON values are embedded, and a `DotID`
/// becomes the text of its name.
class DotArg {
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, double, float, bool, nlohmann::ordered_json, DotID>;

    DotArg(const char* text) : value(std::string(text)) {}
    DotArg(std::string text) : value(std::move(text)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    DotArg(T n) : value(sizeof(T) <= 4 && std::is_signed_v<T> ? Value(static_cast<std::int32_t>(n))
                                                              : Value(static_cast<std::int64_t>(n))) {}
    DotArg(double n) : value(n) {}
    DotArg(float n) : value(n) {}
    DotArg(bool b) : value(b) {}
    DotArg(nlohmann::ordered_json j) : value(std::move(j)) {}
    DotArg(DotID id) : value(id) {}

    Value value;

    nlohmann::ordered_json ToJson() const;
    /// The value as a whole number when it is a 32- or 64-bit integer.
    std::optional<std::int64_t> AsInteger() const;
};

using DotArgs = std::vector<DotArg>;
