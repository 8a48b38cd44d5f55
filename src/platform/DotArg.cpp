/*
 * Converts a typed event argument to JSON or to a whole number according to the variant's active
 * member.
 */
#include "platform/DotArg.h"

nlohmann::ordered_json DotArg::ToJson() const {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            // Without this branch the enum would serialize as its number, 77 instead of
            // "app_home_show".
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, DotID>)
                return std::string(DotIDName(v));
            else
                return v;
        },
        value);
}

std::optional<std::int64_t> DotArg::AsInteger() const {
    if (auto* n = std::get_if<std::int32_t>(&value)) return *n;
    if (auto* n = std::get_if<std::int64_t>(&value)) return *n;
    return std::nullopt;
}
